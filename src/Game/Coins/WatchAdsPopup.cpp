#include "Game/Coins/WatchAdsPopup.h"

#include "Game/Coins/CoinCredit.h"
#include "Tessivar/Ads/AdsManager.h"

namespace Halvane::Quillory {

void WatchAdsPopup::Awake() {
    DefaultPopup::Awake();
    m_rewardedAd = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    if (watchAdButton)
        Listen(watchAdButton->Clicked, [this] { WatchAd(); });
}

void WatchAdsPopup::SetRewardCoin(std::int32_t rewardedCoin) {
    m_rewardedCoin = rewardedCoin;
    if (askText) {
        askText->SetVariable("amount", rewardedCoin);
        askText->RefreshString();
    }
}

bool WatchAdsPopup::IsAdAvailable() {
    if (!m_rewardedAd)
        m_rewardedAd = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    return m_rewardedAd && m_rewardedAd->IsAdAvailable();
}

void WatchAdsPopup::WatchAd() {
    if (!IsAdAvailable())
        return;
    watchAdButton->SetInteractable(false);
    Engine::Ref<WatchAdsPopup> self(this);
    const std::int32_t coins = m_rewardedCoin;
    m_rewardedAd->ShowAd(
        [self, coins] {
            CoinCredit::Credit(coins);
            if (self)
                self->Close({});
        },
        [self] {
            if (self && self->watchAdButton)
                self->watchAdButton->SetInteractable(true);
        });
}

} // namespace Halvane::Quillory
