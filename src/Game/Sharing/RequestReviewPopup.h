#pragma once
// Asks for a rating after the fifth level solved: rate (the store page opens, then the popup
// closes) or report a problem instead.
#include "Game/Shell/DefaultPopup.h"

namespace Halvane::Quillory {

class RequestReviewPopup : public DefaultPopup<RequestReviewPopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::Button> _rateButton;
        Engine::Ref<Engine::Button> _reportButton;
    };
    explicit RequestReviewPopup(const Parts& parts)
        : DefaultPopup(parts.frame), _rateButton(parts._rateButton),
          _reportButton(parts._reportButton) {}

    Engine::Ref<Engine::Button> _rateButton;   // (set in the editor)
    Engine::Ref<Engine::Button> _reportButton; // (set in the editor)

    void RateGame();
    void ReportGame();

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
