/*
 * Ties a dot to one word index and shows it until that word is found. SetIndex must come before
 * Show, because it drops the subscription and only Show makes a new one, using the handler
 * SetIndex stored. The word's mark is refreshed on waking, on a new index and whenever the
 * accessibility options change.
 */
#include "Game/Board/HintDotComponent.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/UITweens.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Board/WordMark.h"

namespace Halvane::Quillory {

using namespace Engine;

void HintDotComponent::Awake() {
    Listen(AccessibilityOptions::Changed(), [this] { ShowMark(); });
    ShowMark();
}

void HintDotComponent::SetIndex(int index, GameplaceEventsHandler* eventHandler) {
    m_subscription.Reset();
    m_index = index;
    m_eventHandler = eventHandler;
    ShowMark();
}

void HintDotComponent::ShowMark() {
    if (!m_parts.mark)
        return;
    // A null picture hides the mark, whether the marks are switched off or this index has none.
    auto picture = WordMark::Shown() ? WordMark::Picture(m_index) : nullptr;
    m_parts.mark->GetObject()->SetActive(picture != nullptr);
    if (picture)
        m_parts.mark->SetSprite(std::move(picture));
}

void HintDotComponent::SetColor(Color color) {
    if (m_parts.image)
        m_parts.image->color = color;
}

Color HintDotComponent::GetColor() const {
    return m_parts.image ? m_parts.image->color : Color::Clear();
}

void HintDotComponent::SetSize(float size) {
    if (m_parts.rectTransform)
        m_parts.rectTransform->sizeDelta = {size, size};
    // The mark on the dot's lower right, clear of the letter.
    if (m_parts.mark) {
        // The mark is half the dot's size and its offset scales along: a dot of 100 gets a mark of
        // 50 at (38, -38).
        m_parts.mark->Transform().sizeDelta = {size * 0.5f, size * 0.5f};
        m_parts.mark->Transform().anchoredPosition = {size * 0.38f, -size * 0.38f};
    }
}

void HintDotComponent::SetPoint(Vector2 position) {
    if (m_parts.rectTransform)
        m_parts.rectTransform->SetPosition(position);
}

void HintDotComponent::Show() {
    OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    // Killing the old pop first keeps two sequences from driving the same scale when Show is
    // called again.
    m_anim.Kill();
    if (RectTransform* rect = m_parts.rectTransform.Get()) {
        SequenceRef pop = NewSequence().Append(TweenScale(*rect, 1.4f, 0.1).From(1));
        if (m_parts.image)
            pop.Join(TweenAlpha(*m_parts.image, 1, 0.1));
        m_anim = pop.Append(TweenScale(*rect, 1, 0.3));
    }
    m_subscription.Reset();
    if (GameplaceEventsHandler* events = m_eventHandler.Get()) {
        Ref<Object> self(GetObject());
        // The index is compared when the event arrives, and the dot destroys its whole object on a
        // match. The self reference is tested first, so m_index is not read once the object is
        // gone.
        m_subscription = events->OnAnswerCorrect.Subscribe([this, self](int index) {
            if (self && index == m_index)
                Object::Destroy(self.Get());
        });
    }
}

} // namespace Halvane::Quillory
