/*
 * Ties the music and sound switches and the language button to the app's save record. Enabling the
 * popup fills the toggles from the record, and a toggle's change goes back through SetMusic or
 * SetSound into the record, then to the sound manager. The language label is worked out afresh
 * from the selected locale and the saved translation code, at start and on OnTranslationChanged.
 */
#include "Game/Settings/SettingsPopup.h"

#include "Engine/Services/Localization/Localization.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/LanguagePopup.h"
#include "Game/Settings/Translation.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Sound/SoundManager.h"

namespace Halvane::Quillory {

void SettingsPopup::SetMusic(bool on) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.MusicOn = on;
    SaveSystem::Save(app);
    if (auto* sound = SoundManager::Instance())
        sound->SetMusicActive(on);
}

void SettingsPopup::SetSound(bool on) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.SoundOn = on;
    SaveSystem::Save(app);
    if (auto* sound = SoundManager::Instance()) {
        // Set before the click is requested, so that the click is played under the new setting.
        sound->SetSoundActive(on);
        sound->PlaySound(SoundId::ButtonClick); // heard only when it was switched on
    }
}

std::string SettingsPopup::LanguageLabel() {
    const Engine::Locale* locale = Engine::Localization::Instance().SelectedLocale();
    if (!locale)
        return {};
    // The saved code may match none of this locale's translations; the loop then falls through to
    // the locale's own name.
    const std::string& saved = SaveSystem::LoadApp().TranslationCode;
    for (const Translation& translation : Translation::Of(*locale))
        if (translation.TranslationCode() == saved)
            return translation.NativeName();
    return locale->NativeName();
}

void SettingsPopup::OnEnable() {
    const AppSaveData& app = SaveSystem::LoadApp();
    // Set without notifying, because ValueChanged leads to SetMusic and SetSound, which would save
    // again and request a click.
    if (m_parts.musicToggle)
        m_parts.musicToggle->SetIsOnWithoutNotify(app.MusicOn);
    if (m_parts.soundToggle)
        m_parts.soundToggle->SetIsOnWithoutNotify(app.SoundOn);
}

void SettingsPopup::Start() {
    DefaultPopup::Start();
    ShowLanguage();
    m_translationChanged = EventDispatcher::Subscribe(EventID::OnTranslationChanged,
                                                      {this, &SettingsPopup::ShowLanguage});
    if (m_parts.musicToggle)
        Listen(m_parts.musicToggle->ValueChanged, [](bool on) { SetMusic(on); });
    if (m_parts.soundToggle)
        Listen(m_parts.soundToggle->ValueChanged, [](bool on) { SetSound(on); });
    if (m_parts.languageButton)
        Listen(m_parts.languageButton->Clicked, [] {
            if (auto* popup = LanguagePopup::Instance())
                popup->Open({});
        });
}

void SettingsPopup::ShowLanguage(const std::any&) {
    if (m_parts.languageText)
        m_parts.languageText->SetText(LanguageLabel());
}

} // namespace Halvane::Quillory
