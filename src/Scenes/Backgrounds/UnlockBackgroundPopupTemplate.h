#pragma once
// The offer of a locked background: its picture, the question with the price, and the button
// that buys it.
#include "Engine/Core/Object.h"
#include "Game/Backgrounds/UnlockBackgroundPopup.h"

#include <functional>

namespace Halvane::Quillory {

class UnlockBackgroundPopupTemplate {
public:
    // openCoinStore opens the coin store for a player whose coins are short.
    static UnlockBackgroundPopup* Create(Engine::Object* parent,
                                         std::function<void()> openCoinStore = {});
};

} // namespace Halvane::Quillory
