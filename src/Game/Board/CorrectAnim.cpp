/*
 * Plays the praise effect as one tween sequence, in a full form with a sweeping band or a reduced
 * one without it. Both end in the same callback, which reports completion and then hides the
 * effect.
 */
#include "Game/Board/CorrectAnim.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/Motion.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/UITweens.h"
#include "Game/Common/SystemRandom.h"

namespace Halvane::Quillory {

using namespace Engine;

void CorrectAnim::DoEffect(std::function<void()> onCompleted) {
    OwnerScope owner(GetObject());
    if (m_parts.text && !greats.empty())
        m_parts.text->SetText(
            greats[SystemRandom::Next(0, int(greats.size()))].GetLocalizedString());
    CanvasGroup* fade = m_parts.effectFade.Get();
    RectTransform* band = m_parts.panelTrans.Get();
    if (!fade || !band) {
        // With nothing to animate, completion is reported at once, so a caller waiting for it
        // still goes on.
        m_anim.Kill();
        if (onCompleted)
            onCompleted();
        return;
    }
    fade->GetObject()->SetActive(true);
    fade->alpha = 1;
    band->anchoredPosition = {0, 0};
    m_anim.Kill();
    Ref<Object> effect(fade->GetObject());
    // The callback takes over onCompleted, so this must stay below the early return that still
    // uses it. The effect is tested after onCompleted has run, which might have destroyed it.
    auto finish = [effect, onCompleted = std::move(onCompleted)] {
        if (onCompleted)
            onCompleted();
        if (effect)
            effect->SetActive(false);
    };

    if (Motion::IsReduced()) {
        band->GetObject()->SetActive(false);
        // The full effect leaves the word at scale 0, where it would stay unseen here.
        if (m_parts.text)
            m_parts.text->Transform().localScale = {1, 1};
        m_anim = NewSequence()
                     .Append(TweenAlpha(*fade, 1, 0.15).From(0))
                     .AppendInterval(k_briefDuration - 0.35)
                     .Append(TweenAlpha(*fade, 0, 0.2))
                     .AppendCallback(std::move(finish));
        return;
    }
    band->GetObject()->SetActive(true);
    // Right edge on the parent's left edge: the band starts just outside. Pivot and anchors move
    // together, so halfway it is centred and at the end its left edge sits on the parent's right
    // edge, whatever its width.
    band->pivot = {1, 0.5f};
    band->anchorMin = {0, 0};
    band->anchorMax = {0, 1};
    SequenceRef sequence = NewSequence()
                               .Append(TweenPivot(*band, {0, 0.5f}, 1.5).SetEase(Ease::Linear))
                               .Join(TweenAnchorMin(*band, {1, 0}, 1.5).SetEase(Ease::Linear))
                               .Join(TweenAnchorMax(*band, {1, 1}, 1.5).SetEase(Ease::Linear));
    if (m_parts.text) {
        RectTransform& word = m_parts.text->Transform();
        sequence.Insert(0.2, TweenScale(word, 1, 0.3).From(0).SetEase(Ease::OutBack))
            .Insert(0.8, TweenScale(word, 0, 0.3));
    }
    // The word is gone by 1.1 s, so this fade starts when the sweep ends at 1.5 s and finishes at
    // 1.8 s.
    m_anim = sequence.Append(TweenAlpha(*fade, 0, 0.3)).AppendCallback(std::move(finish));
}

} // namespace Halvane::Quillory
