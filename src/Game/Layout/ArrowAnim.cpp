/*
 * Loops a two-step tween between the position recorded in Awake and anchorEnd; OnEnable starts it
 * afresh and OnDisable kills it.
 */
#include "Game/Layout/ArrowAnim.h"

#include "Engine/Tweens/RectTransformTweens.h"

namespace Halvane::Quillory {

void ArrowAnim::Awake() {
    m_rectTransform = &Transform();
    m_anchorStart = m_rectTransform->anchoredPosition;
}

void ArrowAnim::OnEnable() {
    m_anim.Kill();
    // Disabling can stop the tween midway, so the object returns to its start before the loop
    // begins again.
    m_rectTransform->anchoredPosition = m_anchorStart;
    m_anim = Engine::NewSequence();
    m_anim
        .Append(Engine::TweenAnchoredPosition(*m_rectTransform, anchorEnd, 0.7)
                    .SetEase(Engine::Ease::InOutCubic))
        .Append(Engine::TweenAnchoredPosition(*m_rectTransform, m_anchorStart, 0.6)
                    .SetEase(Engine::Ease::InOutCubic))
        .SetLoops(Engine::Tween::kEndless);
}

void ArrowAnim::OnDisable() {
    m_anim.Kill();
}

} // namespace Halvane::Quillory
