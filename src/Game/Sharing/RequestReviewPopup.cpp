/*
 * Offers two ways on: rating opens the store link and closes the popup afterwards, while reporting
 * closes it at once and opens the report popup.
 */
#include "Game/Sharing/RequestReviewPopup.h"

#include "Game/Common/GameConfig.h"
#include "Game/Sharing/OutsideAction.h"
#include "Game/Sharing/ReportPopup.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory {

void RequestReviewPopup::Awake() {
    DefaultPopup::Awake();
    if (m_parts.rateButton)
        Listen(m_parts.rateButton->Clicked, [this] { RateGame(); });
    if (m_parts.reportButton)
        Listen(m_parts.reportButton->Clicked, [this] { ReportGame(); });
}

void RequestReviewPopup::RateGame() {
    Engine::Ref<RequestReviewPopup> self(this);
    // The popup may vanish during the wait before the link opens, hence the captured Ref and its
    // check.
    Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
        OutsideAction::OpenLink(GameConfig::Current().GameUrlAndroid, [self] {
            if (self)
                self->QuitPopup();
        }));
}

void RequestReviewPopup::ReportGame() {
    QuitPopup();
    if (auto* report = ReportPopup::Instance())
        report->Open({});
}

} // namespace Halvane::Quillory
