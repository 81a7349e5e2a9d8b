/*
 * Runs the hint line's animations from its active state: Show and Hide only switch the object,
 * OnEnable starts a single swell and an endless fill, and OnDisable kills both. LateUpdate keeps
 * the finger upright on top of the base line's own update.
 */
#include "Game/Board/HintLineComponent.h"

#include "Engine/Core/Object.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

using namespace Engine;

void HintLineComponent::Show() {
    GetObject()->SetActive(true);
}

void HintLineComponent::Hide() {
    GetObject()->SetActive(false);
}

void HintLineComponent::OnEnable() {
    m_anim1.Kill();
    if (RectTransform* line = m_body.lineRect.Get()) {
        SequenceRef swell = NewSequence().Append(TweenScale(*line, 1.2f, 0.2).From(1));
        if (CanvasGroup* fade = m_body.lineFade.Get())
            swell.Join(TweenAlpha(*fade, 1, 0.2).From(0));
        m_anim1 = swell.Append(TweenScale(*line, 1, 0.3));
    }
    m_anim2.Kill();
    if (RectTransform* fill = m_body.fillRect.Get()) {
        // The lower anchor slides from 1 to 0 over 2 s while the fill fades in during the first
        // 0.3 s. The appended fade-out waits for the slide, so one loop lasts 2.3 s.
        SequenceRef run = NewSequence().Append(
            TweenAnchorMin(*fill, {0, 0}, 2).From(Vector2{0, 1}).SetEase(Ease::InOutCubic));
        if (CanvasGroup* fade = m_body.fillFade.Get())
            run.Join(TweenAlpha(*fade, 1, 0.3).From(0)).Append(TweenAlpha(*fade, 0, 0.3));
        m_anim2 = run.SetLoops(Tween::kEndless);
    }
}

void HintLineComponent::OnDisable() {
    m_anim1.Kill();
    m_anim2.Kill();
}

void HintLineComponent::LateUpdate() {
    LineComponentBase::LateUpdate();
    if (RectTransform* finger = m_body.fingerRect.Get()) {
        const RectTransform* parent = finger->ParentTransform();
        // Cancelling the parent's world rotation leaves the finger at 0: under a parent turned by
        // 30 it gets -30.
        finger->localRotation = -(parent ? parent->WorldRotation() : 0);
    }
}

} // namespace Halvane::Quillory
