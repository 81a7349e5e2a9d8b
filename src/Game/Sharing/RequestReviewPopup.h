#pragma once
// Asks for a rating after the fifth level solved: rate (the store page opens, then the popup
// closes) or report a problem instead.
#include "Game/Shell/DefaultPopup.h"

namespace Halvane::Quillory {

class RequestReviewPopup : public DefaultPopup<RequestReviewPopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::Button> rateButton;
        Engine::Ref<Engine::Button> reportButton;
    };
    explicit RequestReviewPopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

    void RateGame();
    void ReportGame();

protected:
    void Awake() override;

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
