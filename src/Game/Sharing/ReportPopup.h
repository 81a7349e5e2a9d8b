#pragma once
// The problem report: the player's message, sent as an e-mail with what the support needs to
// know (the game, the device, the translation, and the level on the board when there is one).
#include "Engine/UI/InputField.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Game/Puzzle/LevelInfo.h"
#include "Game/Shell/DefaultPopup.h"

#include <optional>

namespace Halvane::Quillory {

class ReportPopup : public DefaultPopup<ReportPopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<GameplaceEventsHandler> _eventsHandler;
        Engine::Ref<Engine::InputField> input;
        Engine::Ref<Engine::Button> sendBtn;
    };
    explicit ReportPopup(Parts parts)
        : DefaultPopup(parts.frame), _eventsHandler(parts._eventsHandler), input(parts.input),
          sendBtn(parts.sendBtn) {}

    Engine::Ref<GameplaceEventsHandler> _eventsHandler; // the board's (set in the editor)
    Engine::Ref<Engine::InputField> input;              // the player's message (set in the editor)
    Engine::Ref<Engine::Button> sendBtn;                // (set in the editor)
    std::optional<LevelInfo> m_currentInfo; // the level on the board, none before the first

    // Builds the e-mail and hands it to the mail program, behind the loading overlay.
    void Send();

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace Halvane::Quillory
