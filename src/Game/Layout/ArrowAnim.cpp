/*
 * Runs an endless two-step tween between the position recorded in Awake and anchorEnd, rebuilt on
 * enable and killed on disable.
 */
#include "Game/Layout/ArrowAnim.h"

#include "Engine/Tweens/RectTransformTweens.h"

namespace Halvane::Quillory {

void ArrowAnim::Awake() {
    rectTransform = &Transform();
    anchorStart = rectTransform->anchoredPosition;
}

void ArrowAnim::OnEnable() {
    anim.Kill();
    // Disabling can stop the bob part-way, so each start returns to the recorded place first.
    rectTransform->anchoredPosition = anchorStart;
    anim = Engine::NewSequence();
    anim.Append(Engine::TweenAnchoredPosition(*rectTransform, anchorEnd, 0.7)
                    .SetEase(Engine::Ease::InOutCubic))
        .Append(Engine::TweenAnchoredPosition(*rectTransform, anchorStart, 0.6)
                    .SetEase(Engine::Ease::InOutCubic))
        .SetLoops(Engine::Tween::kEndless);
}

void ArrowAnim::OnDisable() {
    anim.Kill();
}

} // namespace Halvane::Quillory
