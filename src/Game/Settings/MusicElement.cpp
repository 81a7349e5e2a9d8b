/*
 * Binds one clip to a row, passes a click on to the stored callback, and lets the list change the
 * mark silently through the same SetSelect.
 */
#include "Game/Settings/MusicElement.h"

#include "Engine/Services/Localization/Localization.h"

#include <cctype>

namespace Halvane::Quillory {

std::string MusicElement::DisplayName(const std::string& clipName) {
    if (const Engine::Locale* locale = Engine::Localization::Instance().SelectedLocale())
        if (const std::string* named = locale->FindString("Music", clipName))
            return *named;
    std::string spaced;
    for (std::size_t i = 0; i < clipName.size(); ++i) {
        // The cast matters because isupper and islower are undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        const auto c = static_cast<unsigned char>(clipName[i]);
        // Only a lower-case letter followed by an upper-case one is split, so "LoFiDJMix" becomes
        // "Lo Fi DJMix".
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(clipName[i - 1])))
            spaced += ' ';
        spaced += clipName[i];
    }
    return spaced;
}

void MusicElement::Awake() {
    if (m_parts.button)
        Listen(m_parts.button->Clicked, [this] { Select(); });
}

void MusicElement::Set(Clip audio, std::function<void(const Clip&)> callback) {
    // A null clip is accepted and leaves the id empty.
    m_musicId = audio ? audio->Name() : std::string();
    if (m_parts.text)
        m_parts.text->SetText(DisplayName(m_musicId));
    m_audio = std::move(audio);
    m_callback = std::move(callback);
}

void MusicElement::SetSelect(bool select, bool notify) {
    m_selected = select;
    if (m_parts.selectedObj)
        m_parts.selectedObj->SetActive(select);
    if (m_parts.text)
        m_parts.text->color = select ? m_parts.selectedTextColor : m_parts.unselectedTextColor;
    // Runs last, so the callback sees the finished state and may itself call SetSelect on this
    // row.
    if (select && notify && m_callback)
        m_callback(m_audio);
}

} // namespace Halvane::Quillory
