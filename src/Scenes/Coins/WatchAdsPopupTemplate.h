#pragma once
// The question before a rewarded ad for coins: a coin, "Watch a video to get 30 coins?" and the
// watch button, on the house popup card.
#include "Game/Coins/WatchAdsPopup.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class WatchAdsPopupTemplate {
public:
    static WatchAdsPopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
