#pragma once
// The in-play bonus offer: a small card at the end of the row of hints, beside it, so that it
// covers no hint button, no letter cell and no part of the quotation: the coin with "+45" and the
// watch pill, the round close button on its corner. Hidden until offered.
#include "Game/Ads/RewardAdBonusInPlaying.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class RewardAdBonusInPlayingTemplate {
public:
    // row: the band of the hint row, the hints centred in it.
    static RewardAdBonusInPlaying* Create(Engine::Object* row, GameplaceEventsHandler* events);
};

} // namespace Halvane::Quillory
