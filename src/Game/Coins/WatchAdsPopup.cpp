/*
 * Turns a watched ad into coins. SetData stores the amount and puts it into the question; WatchAd
 * locks the button and hands the ad two callbacks, one that credits and closes, one that unlocks
 * the button.
 */
#include "Game/Coins/WatchAdsPopup.h"

#include "Game/Coins/CoinCredit.h"
#include "Tessivar/Ads/AdsManager.h"

namespace Halvane::Quillory {

void WatchAdsPopup::Awake() {
    DefaultPopup::Awake();
    m_rewardedAd = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    if (m_parts.watchAdButton)
        Listen(m_parts.watchAdButton->Clicked, [this] { WatchAd(); });
}

void WatchAdsPopup::SetData(const std::int32_t& rewardedCoin) {
    m_rewardedCoin = rewardedCoin;
    if (m_parts.askText) {
        m_parts.askText->SetVariable("amount", rewardedCoin);
        m_parts.askText->RefreshString();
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
    m_parts.watchAdButton->SetInteractable(false);
    // The callbacks can run after the popup is gone, so they hold a reference they can test
    // instead of a bare this.
    Engine::Ref<WatchAdsPopup> self(this);
    // Copied now, so the credit pays the amount offered at the press even if the popup's data
    // changes.
    const std::int32_t coins = m_rewardedCoin;
    m_rewardedAd->ShowAd(
        [self, coins] {
            // Outside the check on self: the reward is paid whether or not the popup still exists.
            CoinCredit::Credit(coins);
            if (self)
                self->Close({});
        },
        [self] {
            if (self && self->m_parts.watchAdButton)
                self->m_parts.watchAdButton->SetInteractable(true);
        });
}

} // namespace Halvane::Quillory
