#pragma once
// The coin store: the top bar with the coin counter and the close button, the free-coins card
// with the watch-ad button (its ready and loading faces), and what coins buy with today's
// prices. Built hidden under parent; it opens over whatever is on screen.
#include "Game/Coins/StoreView.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class StoreViewTemplate {
public:
    static StoreView* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
