#pragma once
// The in-play bonus offer: a card over the hint row, above the banner's room and below the
// board, so it never covers the quotation or a letter cell: the coin with "+45", "Watch a video
// for 45 coins", the watch pill and the round close button on its corner. Hidden until offered.
#include "Game/Ads/RewardAdBonusInPlaying.h"
#include "Scenes/Style/Style.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class RewardAdBonusInPlayingTemplate {
public:
    static constexpr float k_bottom = Style::k_bannerRoom;
    static constexpr float k_height = 140;

    static RewardAdBonusInPlaying* Create(Engine::Object* view, GameplaceEventsHandler* events);
};

} // namespace Halvane::Quillory
