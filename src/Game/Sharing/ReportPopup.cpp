/*
 * Takes a copy of the current level when the popup is enabled, and on a press builds the mail from
 * that copy and the typed message.
 */
#include "Game/Sharing/ReportPopup.h"

#include "Game/Common/GameConfig.h"
#include "Game/Sharing/OutsideAction.h"
#include "Game/Sharing/ProblemReport.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void ReportPopup::OnEnable() {
    if (m_parts.input)
        m_parts.input->SetText("");
    // Cleared first, so a level from an earlier opening is not reported when there is no board
    // state now.
    m_currentInfo.reset();
    if (m_parts.eventsHandler && m_parts.eventsHandler->CurrentGameplaceState)
        m_currentInfo = m_parts.eventsHandler->CurrentGameplaceState->Info;
}

void ReportPopup::Start() {
    DefaultPopup::Start();
    if (m_parts.sendBtn)
        Listen(m_parts.sendBtn->Clicked, [this] { Send(); });
}

void ReportPopup::Send() {
    const std::string body =
        ProblemReport::Body(m_parts.input ? m_parts.input->Text() : std::string(),
                            m_currentInfo ? &*m_currentInfo : nullptr);
    const std::string link = ProblemReport::MailtoLink(GameConfig::Current().ContactEmail,
                                                       ProblemReport::Subject(), body);
    // The executor runs the task independently of this popup, so closeReport must check that the
    // popup still exists.
    Engine::Ref<ReportPopup> self(this);
    Tessivar::Utils::SimpleTaskExecutor::RunRoutine(OutsideAction::SendMail(link, [self] {
        if (self)
            self->QuitPopup();
    }));
}

} // namespace Halvane::Quillory
