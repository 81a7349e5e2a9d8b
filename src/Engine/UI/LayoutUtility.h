#pragma once
// Reads the layout sizes an object asks for from all of its live layout elements.
namespace Engine {

class RectTransform;

class LayoutUtility {
public:
    static float MinSize(const RectTransform& rect, int axis);
    // Never below the minimum size.
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
    // True when a live LayoutElement on the object opts out of layout groups.
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace Engine
