#pragma once
// App-open ads: shown when the player comes back to the app after having spent a few seconds
// outside it. The banner is hidden while one is on screen.
#include "Engine/Services/AdSdk.h"
#include "Tessivar/Ads/AdUnit.h"

#include <chrono>
#include <memory>
#include <optional>

namespace Tessivar::Ads {

class OpenAdUnit : public AdUnit {
public:
    // Set in the editor.
    float intervalBetweenAds = 30;    // least time between a close and the next show
    float intervalHangout = 5;        // least time the player must have been away
    float delayFirstRequestCall = 40; // before the first load
    float IntervalBetweenAds() const { return intervalBetweenAds; }
    void SetIntervalBetweenAds(float seconds) { intervalBetweenAds = seconds; }
    float IntervalHangout() const { return intervalHangout; }
    void SetIntervalHangout(float seconds) { intervalHangout = seconds; }
    float DelayFirstRequestCall() const { return delayFirstRequestCall; }
    void SetDelayFirstRequestCall(float seconds) { delayFirstRequestCall = seconds; }

    // How long a loaded ad may be shown.
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    OpenAdUnit();

    void LoadAd();
    void ShowAdIfAvailable();
    bool IsAdAvailable() const;
    void OnAppStateChanged(Engine::AppState state);
    bool CheckInterval() const;
    void SetVisibleOtherAds(bool visible);
    // Hides the loading overlay and allows the banner again.
    void ContinueFlow();

protected:
    std::string TestUnitAndroid() const override {
        return "ca-app-pub-3940256099942544/9257395921";
    }
    std::string TestUnitIOS() const override { return "ca-app-pub-3940256099942544/5575463023"; }
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void HandleLoad(std::shared_ptr<Engine::FullScreenAd> ad, std::optional<Engine::AdError> error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent();
    void DropAd();

    std::shared_ptr<Engine::FullScreenAd> m_appOpenAd;
    Engine::LocalDateTime appOpenExpireTime;
    bool isShowingAd = false;
    Engine::LocalDateTime hangoutTime;            // when the app last went to the background
    Engine::LocalDateTime intervalBetweenAdsTime; // when the last app-open ad closed
};

} // namespace Tessivar::Ads
