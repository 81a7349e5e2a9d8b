#pragma once
// The rename popup: the name field and the save button on a popup card.
#include "Engine/Core/Object.h"
#include "Game/Leaderboard/ChangeUsernamePopup.h"

namespace Halvane::Quillory {

class ChangeUsernamePopupTemplate {
public:
    // The longest name, in letters.
    static constexpr int k_characterLimit = 16;

    static ChangeUsernamePopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
