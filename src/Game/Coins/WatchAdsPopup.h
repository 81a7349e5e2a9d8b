#pragma once
// Asks whether the player wants to watch a rewarded ad for coins: from the store's watch-ad
// button and as the store's parting offer. The watch button is locked while the ad runs; the
// coins are credited only when the ad reports the reward, and then the popup closes.
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/DefaultPopup.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

#include <cstdint>

namespace Halvane::Quillory {

class WatchAdsPopup : public DefaultPopup<WatchAdsPopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::LocalizedText> askText; // with the variable "amount"
        Engine::Ref<Engine::Button> watchAdButton;
    };
    explicit WatchAdsPopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

    // The coins the next watched ad credits; the question names them.
    void SetRewardCoin(std::int32_t rewardedCoin);
    std::int32_t RewardCoin() const { return m_rewardedCoin; }

protected:
    void Awake() override;

private:
    bool IsAdAvailable();
    void WatchAd();

    const Parts m_parts;
    Engine::Ref<Tessivar::Ads::RewardedAdUnit> m_rewardedAd;
    std::int32_t m_rewardedCoin = 0;
};

} // namespace Halvane::Quillory
