/*
 * Builds the rows once in Awake, reads the saved choice again each time the popup is enabled, and
 * applies a new one only when the select button is clicked. Until then the pending choice lives in
 * the rows' toggles alone, and SelectLanguage searches them for the one that is on. Applying runs
 * in a delayed callback in the order record, save, locale, event, so that listeners of
 * OnTranslationChanged find the new code and the new language already in place.
 */
#include "Game/Settings/LanguagePopup.h"

#include "Engine/Core/Object.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/Translation.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Shell/LoadingAnim.h"

namespace Halvane::Quillory {

void LanguagePopup::Awake() {
    DefaultPopup::Awake();
    if (!m_parts.content || !m_parts.languageItemPrefab)
        return;
    m_parts.content->GetObject()->DestroyChildren();
    const std::string& saved = SaveSystem::LoadApp().TranslationCode;
    for (const auto& locale : Engine::Localization::Instance().Locales())
        for (const auto& translation : Translation::Of(locale)) {
            LanguageItem* item = m_parts.languageItemPrefab(m_parts.content->GetObject());
            if (!item)
                continue;
            if (item->ToggleComponent() && m_parts.toggleGroup)
                item->ToggleComponent()->SetGroup(m_parts.toggleGroup.Get());
            item->SetTranslation(locale.Code(), translation.TranslationCode(),
                                 translation.NativeName());
            m_items.emplace_back(item);
        }
    for (auto& item : m_items)
        if (item && item->ToggleComponent() && item->TranslationCode() == saved)
            item->ToggleComponent()->SetIsOn(true);
    if (m_parts.selectButton)
        Listen(m_parts.selectButton->Clicked, [this] { SelectLanguage(); });
}

void LanguagePopup::OnEnable() {
    const std::string& saved = SaveSystem::LoadApp().TranslationCode;
    for (auto& item : m_items) {
        if (!item || !item->ToggleComponent())
            continue;
        bool chosen = item->TranslationCode() == saved;
        // Moves the chosen row to the top of the visible list; m_items keeps its creation order.
        if (chosen)
            item->GetObject()->SetAsFirstSibling();
        item->ToggleComponent()->SetIsOn(chosen);
    }
}

void LanguagePopup::SelectLanguage() {
    LanguageItem* selected = nullptr;
    for (auto& item : m_items)
        if (item && item->ToggleComponent() && item->ToggleComponent()->IsOn()) {
            selected = item.Get();
            break;
        }
    // Nothing chosen (the saved translation is offered by no language): nothing to store.
    if (!selected) {
        QuitPopup();
        return;
    }
    const Engine::Locale* current = Engine::Localization::Instance().SelectedLocale();
    AppSaveData& app = SaveSystem::LoadApp();
    // Both codes must match: a row with the same translation under another locale still counts as
    // a change, because the interface language has to switch.
    if (current && current->Code() == selected->Locale() &&
        app.TranslationCode == selected->TranslationCode()) {
        QuitPopup();
        return;
    }
    if (auto* loading = LoadingAnim::Instance())
        loading->Show();
    // The callback holds a Ref instead of the raw pointer, since the row may be destroyed during
    // the delay; it tests the Ref before use.
    Engine::Ref<LanguageItem> choice(selected);
    Engine::DelayedCall(
        1,
        [this, choice] {
            if (choice) {
                // Fetched again because the reference taken above would dangle if UnloadApp ran
                // during the delay.
                AppSaveData& record = SaveSystem::LoadApp();
                record.TranslationCode = choice->TranslationCode();
                SaveSystem::Save(record);
                Engine::Localization::Instance().SetSelectedLocale(choice->Locale());
                EventDispatcher::PostEvent(EventID::OnTranslationChanged);
            }
            // Closing the popup and hiding the overlay happen even when the row is gone, or the
            // overlay would stay up.
            QuitPopup();
            if (auto* loading = LoadingAnim::Instance())
                loading->Hide();
        },
        true);
}

} // namespace Halvane::Quillory
