/*
 * Changes saved values from a typed command. Run splits the input's text at its first space, and
 * the word before it picks the branch. Coins go through Wallet, while the other commands change
 * data obtained from SaveSystem and store it again. A number that does not parse ends the command
 * before anything is changed.
 */
#include "Game/Tools/Tools_ModifySave.h"

#include "Engine/Core/Object.h"
#include "Engine/Input/EventSystem.h"
#include "Game/Coins/Wallet.h"
#include "Game/Save/SaveSystem.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Halvane::Quillory {

namespace {

// The whole text as a decimal 32-bit integer, or none.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // is compared too: "12a" yields 12 with one character left and is refused. A number beyond 32
    // bits sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void Tools_ModifySave::Awake() {
    if (m_parts.ok)
        Listen(m_parts.ok->Clicked, [this] { Run(); });
}

void Tools_ModifySave::OnEnable() {
    if (auto* events = Engine::EventSystem::Current())
        m_keyPress = events->KeyPressed.Subscribe([this](Engine::Key key) {
            if (key == Engine::Key::F9 && m_parts.panel)
                m_parts.panel->SetActive(!m_parts.panel->ActiveSelf());
        });
}

void Tools_ModifySave::OnDisable() {
    m_keyPress.Reset();
}

void Tools_ModifySave::Run() {
    if (!m_parts.input)
        return;
    const std::string_view text = m_parts.input->Text();
    const auto space = text.find(' ');
    if (space == std::string_view::npos)
        return;
    const std::string_view command = text.substr(0, space);
    // Further spaces stay in the argument, and ParseInt does not skip them: "coin" with two spaces
    // before 5 is refused.
    const std::string_view argument = text.substr(space + 1);
    if (command == "coin") {
        if (auto value = ParseInt(argument))
            Wallet::SetBalance(*value); // saved and announced
        return;
    }
    // A reference, so score and solved write into the loaded data itself; progress below is a
    // separate object with its own Save.
    AppSaveData& app = SaveSystem::LoadApp();
    if (command == "score") {
        auto value = ParseInt(argument);
        if (!value)
            return;
        app.Score = *value;
    } else if (command == "solved") {
        auto value = ParseInt(argument);
        if (!value)
            return;
        app.TotalSolvedCount = *value;
    } else if (command == "level") {
        // "faith 7" splits into the category "faith" and the number "7".
        const auto split = argument.find(' ');
        if (split == std::string_view::npos)
            return;
        auto value = ParseInt(argument.substr(split + 1));
        if (!value)
            return;
        auto progress = SaveSystem::LoadGameProgress(app.TranslationCode,
                                                     std::string(argument.substr(0, split)));
        progress.SolvedCount = *value;
        SaveSystem::Save(progress);
    }
    SaveSystem::Save(app);
}

} // namespace Halvane::Quillory
