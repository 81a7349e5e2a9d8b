/*
 * Takes the player's text and the current level and passes them to the mail program as a mailto
 * link. OnEnable empties the input and captures the level, so Send reports the level as it was
 * when the popup appeared.
 */
#include "Game/Popups/ReportPopup.h"

#include "Game/App/OutsideAction.h"
#include "Game/Gameplace/GameConfig.h"
#include "Game/App/ProblemReport.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void ReportPopup::OnEnable() {
    if (input)
        input->SetText("");
    m_currentInfo = _eventsHandler ? _eventsHandler() : std::nullopt;
}

void ReportPopup::Start() {
    DefaultPopup::Start();
    if (sendBtn)
        Listen(sendBtn->Clicked, [this] { Send(); });
}

void ReportPopup::Send() {
    const std::string body = ProblemReport::Body(input ? input->Text() : std::string(),
                                                 m_currentInfo ? &*m_currentInfo : nullptr);
    const std::string link = ProblemReport::MailtoLink(GameConfig::InstanceOrDefaults().ContactEmail,
                                                       ProblemReport::Subject(), body);
    // The popup may be destroyed before the mail routine calls back, hence the Ref and its test.
    Engine::Ref<ReportPopup> self(this);
    Tessivar::Utils::SimpleTaskExecutor::RunRoutine(OutsideAction::SendMail(link, [self] {
        if (self)
            self->QuitPopup();
    }));
}

} // namespace Halvane::Quillory
