#pragma once
// The request for a rating, with its rate and report buttons.
#include "Engine/Core/Object.h"
#include "Game/Sharing/RequestReviewPopup.h"

namespace Halvane::Quillory {

class RequestReviewPopupTemplate {
public:
    static RequestReviewPopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
