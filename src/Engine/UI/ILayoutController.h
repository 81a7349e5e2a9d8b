#pragma once
// Something that sets rectangles during the layout pass (layout groups, fitters).
namespace Engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace Engine
