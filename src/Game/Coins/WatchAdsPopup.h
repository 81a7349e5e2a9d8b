#pragma once
// Asks whether the player wants to watch a rewarded ad for coins: from the store's watch-ad
// button and as the store's parting offer. The watch button is locked while the ad runs; the
// coins are credited only when the ad reports the reward, and then the popup closes.
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/TypedPopup.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

#include <cstdint>

namespace Halvane::Quillory {

// Its data: the coins the watched ad credits; the question names them.
class WatchAdsPopup : public TypedPopup<WatchAdsPopup, std::int32_t> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::LocalizedText> askText; // with the variable "amount"
        Engine::Ref<Engine::Button> watchAdButton;
    };
    explicit WatchAdsPopup(const Parts& parts) : TypedPopup(parts.frame), m_parts(parts) {}

    std::int32_t RewardCoin() const { return m_rewardedCoin; }

protected:
    void Awake() override;
    void SetData(const std::int32_t& rewardedCoin) override;

private:
    bool IsAdAvailable();
    void WatchAd();

    const Parts m_parts;
    Engine::Ref<Tessivar::Ads::RewardedAdUnit> m_rewardedAd;
    std::int32_t m_rewardedCoin = 0;
};

} // namespace Halvane::Quillory
