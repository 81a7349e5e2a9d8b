#pragma once
// The problem report: the question, quick answers that fill the message in, the message field
// and the send button.
#include "Engine/Core/Object.h"
#include "Game/Sharing/ReportPopup.h"

namespace Halvane::Quillory {

class ReportPopupTemplate {
public:
    // events are the board's: the report tells the level on it.
    static ReportPopup* Create(Engine::Object* parent, GameplaceEventsHandler* events = nullptr);
};

} // namespace Halvane::Quillory
