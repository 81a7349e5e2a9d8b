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
        Engine::Ref<GameplaceEventsHandler> eventsHandler; // the board's
        Engine::Ref<Engine::InputField> input;             // the player's message
        Engine::Ref<Engine::Button> sendBtn;
    };
    explicit ReportPopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

    // Builds the e-mail and hands it to the mail program, behind the loading overlay.
    void Send();
    // The level on the board when the popup opened, none before the first.
    const std::optional<LevelInfo>& ReportedLevel() const { return m_currentInfo; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    const Parts m_parts;
    std::optional<LevelInfo> m_currentInfo;
};

} // namespace Halvane::Quillory
