#pragma once
// The layout pass of each frame: lazy and in one go. A layout group is rebuilt when it was
// marked dirty (a child's wanted size changed) or when its own size or its list of children
// changed; the rebuild covers its whole layout root (the outermost group of the chain of groups
// above it) in the fixed order of ILayoutElement.h. Roots are visited outermost first, so a
// rebuild never needs another pass. Aspect-ratio fitters run after the groups.
#include <vector>

namespace Engine {

class AspectRatioFitter;
class LayoutGroup;
class RectTransform;

class LayoutSystem {
public:
    // Marks the groups that lay out rect (its own and the chain of groups above) as dirty.
    static void MarkLayoutForRebuild(const RectTransform& rect);
    // Rebuilds the layout root containing rect at once.
    static void ForceRebuild(RectTransform& rect);
    // The frame's pass; the UI system runs it in the layout phase.
    static void Run();

    static void Register(LayoutGroup* group);
    static void Unregister(LayoutGroup* group);
    static void Register(AspectRatioFitter* fitter);
    static void Unregister(AspectRatioFitter* fitter);

private:
    static void Rebuild(RectTransform& root);
};

} // namespace Engine
