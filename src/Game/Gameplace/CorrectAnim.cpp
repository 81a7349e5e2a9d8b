/*
 * Plays the effect for a correct answer: a band sweeps across its parent from left to right while
 * a randomly chosen word grows and shrinks, then the whole fades, onCompleted runs and the object
 * is hidden.
 */
#include "Game/Gameplace/CorrectAnim.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/UITweens.h"
#include "Game/Extensions/SystemRandom.h"

namespace Halvane::Quillory {

using namespace Engine;

void CorrectAnim::DoEffect(std::function<void()> onCompleted) {
    OwnerScope owner(GetObject());
    if (text && !greats.empty())
        text->SetText(greats[SystemRandom::Next(0, int(greats.size()))].GetLocalizedString());
    CanvasGroup* fade = _effectFade.Get();
    RectTransform* band = panelTrans.Get();
    // With nothing to animate, completion is reported at once, so a caller waiting for it still
    // goes on.
    if (!fade || !band) {
        m_anim.Kill();
        if (onCompleted)
            onCompleted();
        return;
    }
    fade->GetObject()->SetActive(true);
    fade->alpha = 1;
    band->anchoredPosition = {0, 0};
    // Stops an earlier run before the band is reset, as both would otherwise move the same pivot
    // and anchors.
    m_anim.Kill();

    // Puts the band's right edge on the parent's left border; the tweens end with its left edge on
    // the right border, so it starts and finishes just outside.
    band->pivot = {1, 0.5f};
    band->anchorMin = {0, 0};
    band->anchorMax = {0, 1};
    SequenceRef sequence = NewSequence()
                               .Append(TweenPivot(*band, {0, 0.5f}, 1.5).SetEase(Ease::Linear))
                               .Join(TweenAnchorMin(*band, {1, 0}, 1.5).SetEase(Ease::Linear))
                               .Join(TweenAnchorMax(*band, {1, 1}, 1.5).SetEase(Ease::Linear));
    if (text) {
        RectTransform& word = text->Transform();
        // Both fall within the 1.5 sweep: the word grows from 0.2 to 0.5 and shrinks from 0.8 to
        // 1.1.
        sequence.Insert(0.2, TweenScale(word, 1, 0.3).From(0).SetEase(Ease::OutBack))
            .Insert(0.8, TweenScale(word, 0, 0.3));
    }
    Ref<Object> effect(fade->GetObject());
    m_anim = sequence.Append(TweenAlpha(*fade, 0, 0.3))
                 .AppendCallback([effect, onCompleted = std::move(onCompleted)] {
                     if (onCompleted)
                         onCompleted();
                     if (effect)
                         effect->SetActive(false);
                 });
}

} // namespace Halvane::Quillory
