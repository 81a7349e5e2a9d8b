/*
 * Runs the pointer on three separate tweens: the fade of the whole view, the finger's beat and the
 * fade of the caption. OpenAnim starts them and sets m_isOpening, which stays true until
 * CloseAnimThenDestroy clears it. SetTarget has to come before OpenAnim, which reads the target's
 * place once and does not follow it afterwards.
 */
#include "Game/Tutorial/TutorialView.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/Motion.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

using namespace Engine;

void TutorialView::OpenAnim(std::function<void()> onAnimCompleted) {
    if (m_isOpening)
        return;
    OwnerScope owner(GetObject());
    m_isOpening = true;
    GetObject()->SetActive(true);
    if (m_target && m_parts.spaceRectTrans) {
        const auto corners = m_target->WorldCorners();
        // Opposite corners average to the centre: (10, 20) and (50, 40) give (30, 30).
        m_parts.spaceRectTrans->SetPosition((corners[0] + corners[2]) / 2);
    }
    m_anim.Kill();
    // Without a fade group the callback runs at once, before the finger and the caption start.
    if (m_parts.fade)
        m_anim = TweenAlpha(*m_parts.fade, 1, 0.5)
                     .From(0)
                     .OnComplete([onAnimCompleted = std::move(onAnimCompleted)] {
                         if (onAnimCompleted)
                             onAnimCompleted();
                     });
    else if (onAnimCompleted)
        onAnimCompleted();

    // With reduced motion the finger and the halo hold still: the beat would only jump
    // between its two ends.
    m_fingerAnim.Kill();
    if (!Motion::IsReduced())
        Beat();
    if (CanvasGroup* words = m_parts.caption.Get()) {
        words->GetObject()->SetActive(true);
        words->alpha = 1;
    }
    // The caption is gone 5.5 s after opening: 5 s of waiting and 0.5 s of fading.
    FadeCaption(0.5, k_captionSeconds);
}

void TutorialView::DismissCaption() {
    if (m_parts.caption && m_parts.caption->GetObject()->ActiveSelf())
        FadeCaption(0.2, 0);
}

void TutorialView::FadeCaption(double seconds, double delay) {
    OwnerScope owner(GetObject());
    // A dismissal replaces the fade still waiting from OpenAnim, so that two tweens never drive
    // the same alpha.
    m_captionAnim.Kill();
    CanvasGroup* words = m_parts.caption.Get();
    if (!words)
        return;
    Ref<Object> bubble(words->GetObject());
    m_captionAnim = TweenAlpha(*words, 0, seconds).SetDelay(delay).OnComplete([bubble] {
        if (bubble)
            bubble->SetActive(false);
    });
}

void TutorialView::Beat() {
    // One beat, again and again: the finger moves towards the target while the halo swells.
    SequenceRef beat = NewSequence();
    if (RectTransform* hand = m_parts.finger.Get()) {
        const Vector2 rest = hand->anchoredPosition;
        const float length = rest.Length();
        // Shortens the offset from the anchor by k_nudge: a rest at (0, -100) moves to (0, -78). A
        // zero offset has no direction and would divide by zero, so it stays put.
        const Vector2 nudged = length > 0 ? rest - rest / length * k_nudge : rest;
        beat.Join(TweenAnchoredPosition(*hand, nudged, 0.45).From(rest).SetEase(Ease::InOutSine));
        beat.Insert(0.45, TweenAnchoredPosition(*hand, rest, 0.45).SetEase(Ease::InOutSine));
    }
    if (RectTransform* ring = m_parts.halo.Get()) {
        beat.Insert(0, TweenScale(*ring, 1.12f, 0.45).From(1).SetEase(Ease::InOutSine));
        beat.Insert(0.45, TweenScale(*ring, 1, 0.45).SetEase(Ease::InOutSine));
    }
    // Out in 0.45 s, back in 0.45 s and a pause of 0.3 s: one loop lasts 1.2 s.
    m_fingerAnim = beat.AppendInterval(0.3).SetLoops(Tween::kEndless);
}

void TutorialView::CloseAnimThenDestroy() {
    if (!m_isOpening)
        return;
    OwnerScope owner(GetObject());
    // Cleared before the fade, so a second call during it returns at once.
    m_isOpening = false;
    m_anim.Kill();
    Ref<Object> self(GetObject());
    // Holds a Ref, since the object may be destroyed by others before the fade ends.
    auto leave = [self] {
        if (self) {
            self->SetActive(false);
            Object::Destroy(self.Get());
        }
    };
    if (m_parts.fade)
        m_anim = TweenAlpha(*m_parts.fade, 0, 0.5).OnComplete(leave);
    else
        leave();
}

} // namespace Halvane::Quillory
