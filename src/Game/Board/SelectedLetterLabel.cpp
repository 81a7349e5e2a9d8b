#include "Game/Board/SelectedLetterLabel.h"

#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/UITweens.h"
#include "Game/Board/LetterComponent.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>

namespace Halvane::Quillory {

using namespace Engine;

void SelectedLetterLabel::SetColor(Color colour) {
    if (image)
        image->color = colour;
}

void SelectedLetterLabel::SetLetters(const std::vector<LetterComponent*>& letters) {
    std::u16string units;
    units.reserve(letters.size());
    for (const LetterComponent* letter : letters)
        units.push_back(letter->Letter);
    m_str = Tessivar::Utils::Utf16::ToUtf8(units);
    if (!selectedText)
        return;
    selectedText->SetText(m_str);
    if (rectTransform)
        rectTransform->sizeDelta.x =
            std::max(minWidth, selectedText->MeasureWidth(m_str) + horizontalPadding);
}

void SelectedLetterLabel::Show() {
    m_anim.Kill();
    if (fade)
        fade->alpha = 1;
    if (panel)
        panel->SetActive(true);
}

void SelectedLetterLabel::Hide() {
    if (panel)
        panel->SetActive(false);
}

void SelectedLetterLabel::HideWithCorrectEffect() {
    OwnerScope owner(GetObject());
    m_anim.Kill();
    if (!fade) {
        Hide();
        return;
    }
    m_anim = TweenAlpha(*fade, 0, 0.3).OnComplete([this] { Hide(); });
}

void SelectedLetterLabel::HideWithIncorrectEffect() {
    OwnerScope owner(GetObject());
    RectTransform* rect = rectTransform.Get();
    if (!rect || !fade) {
        Hide();
        return;
    }
    m_anim.Kill(); // a shake in progress puts the pill back first
    const Vector2 rest = rect->anchoredPosition;
    SequenceRef shake = NewSequence();
    for (float x : {-30.0f, 30.0f, -20.0f, 20.0f, -10.0f, 10.0f, 0.0f})
        shake.Append(TweenAnchoredPositionX(*rect, rest.x + x, 0.07));
    Ref<RectTransform> target(rect);
    m_anim = shake.Append(TweenAlpha(*fade, 0, 0.3))
                 .AppendCallback([this] { Hide(); })
                 .OnKill([target, rest] {
                     if (target)
                         target->anchoredPosition = rest;
                 });
}

} // namespace Halvane::Quillory
