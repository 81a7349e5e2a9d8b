/*
 * Wraps TweenTo with a getter and setter for one field, passing the object as the target because
 * the lambdas hold a bare pointer to it.
 */
#include "Engine/UI/UITweens.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

TweenRef TweenAlpha(CanvasGroup& group, float end, double duration) {
    CanvasGroup* g = &group;
    return TweenTo(
        group, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration);
}

TweenRef TweenAlpha(Graphic& graphic, float end, double duration) {
    Graphic* g = &graphic;
    // Writes alpha alone, leaving red, green and blue to other code.
    return TweenTo(
        graphic, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, end, duration);
}

TweenRef TweenColor(Graphic& graphic, Color end, double duration) {
    Graphic* g = &graphic;
    return TweenTo(
        graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

} // namespace Engine
