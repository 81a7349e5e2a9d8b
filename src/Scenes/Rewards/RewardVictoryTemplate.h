#pragma once
// The reward screen: a celebratory title, the coins large, the ×3 button with its video face
// (or its loading face while no video is ready) and the plain receive button; the coin counter
// goes into the named place at the top, where the coin shower flies to.
#include "Game/Rewards/RewardVictoryView.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class RewardVictoryTemplate {
public:
    static constexpr const char* k_coinBarPlace = "TopBar/CoinBar";

    static RewardVictoryView* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
