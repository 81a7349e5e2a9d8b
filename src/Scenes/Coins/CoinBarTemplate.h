#pragma once
// The coin counter: a white pill with the coin and the balance, and under it the flash that
// shows a change. Built to fill a named place of the screen that shows it (the menu's top bar
// offers MainMenuTemplate::k_coinBarPlace), as tall as a top bar's counters.
#include "Game/Coins/CoinBar.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class CoinBarTemplate {
public:
    static CoinBar* Create(Engine::Object* place);
};

} // namespace Halvane::Quillory
