/*
 * Keeps the button's two faces and its pressable state in line with whether a rewarded ad is
 * ready. Awake sets the label and the click handler; OnEnable starts a polling task that refreshes
 * the faces. The handler and the poll ask the same IsAdAvailable, which also fetches the ad unit
 * when it is not there yet.
 */
#include "Game/Coins/WatchAdInStoreButton.h"

#include "Game/Coins/WatchAdsPopup.h"
#include "Game/Common/GameConfig.h"
#include "Tessivar/Ads/AdsManager.h"

#include <string>

namespace Halvane::Quillory {

namespace {
constexpr double k_checkEvery = 1;
}

void WatchAdInStoreButton::Awake() {
    // This may come back empty; IsAdAvailable repeats the lookup until a unit is found.
    m_rewardedAd = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    m_button = GetComponent<Engine::Button>();
    if (m_parts.rewardCoinText)
        m_parts.rewardCoinText->SetText("+" +
                                        std::to_string(GameConfig::Current().RewardWatchAdCoin));
    if (m_button)
        Listen(m_button->Clicked, [this] {
            auto* popup = WatchAdsPopup::Instance();
            // Asked again at the press, since the face shown can be up to a second old.
            if (!IsAdAvailable() || !popup)
                return;
            popup->Open(GameConfig::Current().RewardWatchAdCoin, {});
        });
}

void WatchAdInStoreButton::OnEnable() {
    Engine::StartTask(this, WatchAvailability());
}

bool WatchAdInStoreButton::IsAdAvailable() {
    // No unit (no ads object yet, or none at all) is no ad; it is looked for again next time.
    if (!m_rewardedAd)
        m_rewardedAd = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    return m_rewardedAd && m_rewardedAd->IsAdAvailable();
}

void WatchAdInStoreButton::ShowAvailability() {
    const bool available = IsAdAvailable();
    if (m_parts.loadAdCompletedObj)
        m_parts.loadAdCompletedObj->SetActive(available);
    if (m_parts.adLoadingObj)
        m_parts.adLoadingObj->SetActive(!available);
    if (m_button)
        m_button->SetInteractable(available);
}

Engine::Task WatchAdInStoreButton::WatchAvailability() {
    // Ends when the button goes off screen; OnEnable starts it again.
    for (;;) {
        // Shown before the first wait, so the button has the right face as soon as the task runs,
        // not a second later.
        ShowAvailability();
        co_await Engine::WaitSeconds(k_checkEvery);
    }
}

} // namespace Halvane::Quillory
