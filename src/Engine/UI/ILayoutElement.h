#pragma once
// What an object tells the layout groups about the size it wants. Layout runs in two phases per
// axis: every element computes its input (children before parents), then every controller sets
// the sizes and positions of what it controls (parents before children); widths come first, so
// heights may depend on the widths just set. A negative value means "no opinion".
namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Among an object's elements the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

} // namespace Engine
