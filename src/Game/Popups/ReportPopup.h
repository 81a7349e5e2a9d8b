#pragma once
// The problem report: the player's message, sent as an e-mail with what the support needs to
// know (the game, the device, the translation, and the level on the board when there is one).
#include "Engine/UI/InputField.h"
#include "Game/Gameplay/LevelInfo.h"
#include "Game/Popups/DefaultPopup.h"

#include <functional>
#include <optional>

namespace Halvane::Quillory {

class ReportPopup : public DefaultPopup<ReportPopup> {
public:
    // The level on the board, none when no level has been loaded.
    using CurrentLevel = std::function<std::optional<LevelInfo>()>;
    struct Parts {
        PopupParts frame;
        CurrentLevel _eventsHandler;
        Engine::Ref<Engine::InputField> input;
        Engine::Ref<Engine::Button> sendBtn;
    };
    explicit ReportPopup(Parts parts)
        : DefaultPopup(parts.frame), _eventsHandler(std::move(parts._eventsHandler)),
          input(parts.input), sendBtn(parts.sendBtn) {}

    CurrentLevel _eventsHandler;           // (set in the editor)
    Engine::Ref<Engine::InputField> input; // the player's message (set in the editor)
    Engine::Ref<Engine::Button> sendBtn;   // (set in the editor)
    std::optional<LevelInfo> m_currentInfo;

    // Builds the e-mail and hands it to the mail program, behind the loading overlay.
    void Send();

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace Halvane::Quillory
