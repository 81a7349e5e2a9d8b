/*
 * Fills the track list from the background music clips and keeps its marks in line with the saved
 * app record. A click travels from the row to HandleSelectBM, which plays and saves the track and
 * then has UpdateUIElements redraw the marks. The marks are derived from the record, not from the
 * click, so the same method serves when the popup is enabled again.
 */
#include "Game/Settings/Settings2Popup.h"

#include "Engine/Core/Object.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/SettingsPopup.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Game/Sound/SoundManager.h"

namespace Halvane::Quillory {

void Settings2Popup::Awake() {
    DefaultPopup::Awake();
    if (!m_parts.musicElementPrefab || !m_parts.content)
        return;
    for (const auto& clip : BackgroundMusicManager::GetClips()) {
        MusicElement* row = m_parts.musicElementPrefab(m_parts.content->GetObject());
        if (!row)
            continue;
        row->Set(clip, [this](const MusicElement::Clip& chosen) { HandleSelectBM(chosen); });
        row->GetObject()->SetActive(true);
        m_elements.emplace_back(row);
    }
}

void Settings2Popup::Start() {
    DefaultPopup::Start();
    if (!m_parts.musicToggle)
        return;
    // Set without notifying, so that showing the saved state does not run SetMusic.
    m_parts.musicToggle->SetIsOnWithoutNotify(SaveSystem::LoadApp().MusicOn);
    Listen(m_parts.musicToggle->ValueChanged, [](bool on) { SettingsPopup::SetMusic(on); });
}

void Settings2Popup::OnEnable() {
    // The setting may have changed since the popup was last shown.
    if (m_parts.musicToggle)
        m_parts.musicToggle->SetIsOnWithoutNotify(SaveSystem::LoadApp().MusicOn);
    UpdateUIElements();
}

void Settings2Popup::HandleSelectBM(const MusicElement::Clip& clip) {
    if (!clip)
        return;
    if (auto* sound = SoundManager::Instance())
        sound->PlayMusic(std::const_pointer_cast<Engine::AudioClip>(clip), true);
    AppSaveData& app = SaveSystem::LoadApp();
    app.SelectedMusicId = clip->Name();
    SaveSystem::Save(app);
    UpdateUIElements();
}

void Settings2Popup::UpdateUIElements() {
    // Clearing the rows first leaves at most one marked. Notify must stay false in this method:
    // with true, the row would call HandleSelectBM, which calls this method again without end.
    for (auto& row : m_elements)
        if (row)
            row->SetSelect(false, false);
    const auto& saved = SaveSystem::LoadApp().SelectedMusicId;
    // Track ids are clip names, so at most one row matches; the start-up plays the same one.
    for (auto& row : m_elements)
        if (row && saved && row->MusicId() == *saved) {
            row->SetSelect(true, false);
            return;
        }
    // Only the mark falls back to the first row; nothing is played or saved here.
    if (!m_elements.empty() && m_elements.front())
        m_elements.front()->SetSelect(true, false);
}

} // namespace Halvane::Quillory
