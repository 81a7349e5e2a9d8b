/*
 * Shows the letters of a selection in a panel and hides it at once, with a fade, or with a shake
 * and a fade. The two effects share m_anim, and Show kills whichever is running before it makes
 * the panel visible, so an old effect cannot hide a new selection.
 */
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
    if (m_parts.image)
        m_parts.image->color = colour;
}

void SelectedLetterLabel::SetLetters(const std::vector<LetterComponent*>& letters) {
    std::u16string units;
    units.reserve(letters.size());
    for (const LetterComponent* letter : letters)
        units.push_back(letter->Letter);
    // Stored before the label is checked, so Letters() is right even without one.
    m_str = Tessivar::Utils::Utf16::ToUtf8(units);
    if (!m_parts.selectedText)
        return;
    m_parts.selectedText->SetText(m_str);
    if (m_parts.rectTransform)
        m_parts.rectTransform->sizeDelta.x =
            std::max(minWidth, m_parts.selectedText->MeasureWidth(m_str) + horizontalPadding);
}

void SelectedLetterLabel::Show() {
    m_anim.Kill();
    // A finished fade leaves the alpha at 0, and Hide does not restore it.
    if (m_parts.fade)
        m_parts.fade->alpha = 1;
    if (m_parts.panel)
        m_parts.panel->SetActive(true);
}

void SelectedLetterLabel::Hide() {
    if (m_parts.panel)
        m_parts.panel->SetActive(false);
}

void SelectedLetterLabel::HideWithCorrectEffect() {
    OwnerScope owner(GetObject());
    m_anim.Kill();
    if (!m_parts.fade) {
        Hide();
        return;
    }
    m_anim = TweenAlpha(*m_parts.fade, 0, 0.3).OnComplete([this] { Hide(); });
}

void SelectedLetterLabel::HideWithIncorrectEffect() {
    OwnerScope owner(GetObject());
    RectTransform* rect = m_parts.rectTransform.Get();
    if (!rect || !m_parts.fade) {
        Hide();
        return;
    }
    m_anim.Kill(); // a shake in progress puts the pill back first
    // Read only after the kill, whose callback restores the position. Read in mid-shake, it could
    // be up to 30 units off, and each further shake could move the pill for good.
    const Vector2 rest = rect->anchoredPosition;
    SequenceRef shake = NewSequence();
    // Offsets count from the resting place, not from the step before. Seven steps of 0.07 take
    // 0.49 seconds, and the last one ends at rest before the fade.
    for (float x : {-30.0f, 30.0f, -20.0f, 20.0f, -10.0f, 10.0f, 0.0f})
        shake.Append(TweenAnchoredPositionX(*rect, rest.x + x, 0.07));
    // The callback tests this reference because the rectangle may be gone by the time the
    // animation is killed.
    Ref<RectTransform> target(rect);
    m_anim = shake.Append(TweenAlpha(*m_parts.fade, 0, 0.3))
                 .AppendCallback([this] { Hide(); })
                 .OnKill([target, rest] {
                     if (target)
                         target->anchoredPosition = rest;
                 });
}

} // namespace Halvane::Quillory
