/*
 * Plays the letter's pop and fly-away as sequences kept in one shared m_anim, so either one stops
 * the other before it starts. Both move the text's rect and leave the cell's own transform alone.
 */
#include "Game/Board/LetterComponentAnimation.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/UITweens.h"
#include "Game/Common/SystemRandom.h"

namespace Halvane::Quillory {

using namespace Engine;

void LetterComponentAnimation::SelectEffect() {
    OwnerScope owner(GetObject());
    m_anim.Kill();
    RectTransform* rect = m_parts.textRect.Get();
    if (!rect)
        return;
    // The targets are absolute, so a pop that interrupts another starts from wherever the letter
    // is and still settles at height 0 and scale 1, without drift.
    m_anim = NewSequence()
                 .Append(TweenAnchoredPositionY(*rect, 10, 0.2))
                 .Join(TweenScale(*rect, 1.1f, 0.2))
                 .Append(TweenAnchoredPositionY(*rect, 0, 0.2))
                 .Join(TweenScale(*rect, 1, 0.2));
}

void LetterComponentAnimation::WindEffect() {
    OwnerScope owner(GetObject());
    m_anim.Kill();
    RectTransform* rect = m_parts.textRect.Get();
    Label* text = m_parts.text.Get();
    if (!rect || !text)
        return;
    constexpr int k_steps = 1 << 20;
    // The random step spreads the turn evenly from 150 to 300: step 0 gives 150, 524288 gives 225
    // and 1048576 gives 300.
    const float turn = 150 + 150 * float(SystemRandom::Next(0, k_steps + 1)) / k_steps;
    Ref<Object> letterObject(text->GetObject());
    rect->localRotation = 0;
    m_anim = NewSequence()
                 .Append(TweenAnchoredPositionX(*rect, 1500, 2).SetEase(Ease::InSine))
                 .Join(TweenRotation(*rect, turn, 2).SetEase(Ease::InSine))
                 .Join(TweenAlpha(*text, 0, 2))
                 .Join(TweenScale(*rect, 1.3f, 1.5))
                 .AppendCallback([letterObject] {
                     // The callback holds a reference to the letter's object and tests it, since
                     // the object may be gone after the 2 s flight.
                     if (letterObject)
                         letterObject->SetActive(false);
                 });
}

} // namespace Halvane::Quillory
