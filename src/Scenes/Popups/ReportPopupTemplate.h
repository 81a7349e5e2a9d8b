#pragma once
// The problem report: the question, quick answers that fill the message in, the message field
// and the send button.
#include "Engine/Core/Object.h"
#include "Game/Popups/ReportPopup.h"

namespace Halvane::Quillory {

class ReportPopupTemplate {
public:
    // currentLevel tells the level on the board (none while no level is loaded).
    static ReportPopup* Create(Engine::Object* parent, ReportPopup::CurrentLevel currentLevel = {});
};

} // namespace Halvane::Quillory
