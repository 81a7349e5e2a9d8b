/*
 * Pushes a localized text to a label and to listeners whenever something it depends on changes.
 * The setters, enabling and the language event all go through RefreshString, which does nothing
 * while the component is disabled, the key is empty or the languages are not ready.
 */
#include "Engine/Services/Localization/LocalizedText.h"

#include "Engine/Core/Object.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/UI/Label.h"

namespace Engine {

void LocalizedText::SetString(LocalizedString string) {
    m_string = std::move(string);
    RefreshString();
}

void LocalizedText::SetVariable(std::string name, int value) {
    m_string.SetVariable(std::move(name), value);
    RefreshString();
}

void LocalizedText::RefreshString() {
    if (!IsActiveAndEnabled() || m_string.IsEmpty() || !Localization::Instance().IsReady())
        return;
    const std::string text = m_string.GetLocalizedString();
    if (Label* label = GetComponent<Label>())
        label->SetText(text);
    OnUpdateString.Raise(text);
}

void LocalizedText::OnEnable() {
    m_subscription = Localization::Instance().SelectedLocaleChanged.Subscribe(
        [this](const Locale&) { RefreshString(); });
    // Catches up on changes made while disabled; if the languages are not ready yet, the first
    // selection event brings the text.
    RefreshString();
}

void LocalizedText::OnDisable() {
    m_subscription.Reset();
}

} // namespace Engine
