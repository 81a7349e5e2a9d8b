#include "Game/Leaderboard/UsernameInput.h"

#include "Game/Leaderboard/BadWordFilter.h"
#include "Game/Save/SaveSystem.h"
#include "Tessivar/Utils/DisplayName.h"

#include <algorithm>
#include <cctype>

namespace Halvane::Quillory {

std::optional<std::string> UsernameInput::Accept(const std::string& typed) {
    // What the leaderboard would refuse or not show is dropped before anything else.
    const std::string seen = Tessivar::Utils::DisplayName::Stripped(typed);
    const bool blank =
        std::all_of(seen.begin(), seen.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank)
        return std::nullopt;
    return BadWordFilter::Clean(seen);
}

void UsernameInput::Awake() {
    if (m_parts.input)
        Listen(m_parts.input->EndEdit, [this](const std::string& value) { EndEdit(value); });
}

void UsernameInput::OnEnable() {
    if (m_parts.input)
        m_parts.input->SetText(SaveSystem::LoadApp().Username);
}

void UsernameInput::EndEdit(const std::string& value) {
    AppSaveData& app = SaveSystem::LoadApp();
    // The saved name was checked when it was typed; filtering it again would catch a second
    // listed word that the filter leaves alone.
    if (value == app.Username)
        return;
    auto name = Accept(value);
    if (!name) {
        m_parts.input->SetText(app.Username);
        return;
    }
    app.Username = *name;
    m_parts.input->SetText(*name);
    SaveSystem::Save(app);
}

} // namespace Halvane::Quillory
