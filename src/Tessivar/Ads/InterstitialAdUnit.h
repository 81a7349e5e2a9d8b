#pragma once
// Interstitial ads, shown between puzzles. Besides a loaded ad, a show needs the interval since
// the last interstitial closed to be over and the shared ad delay not to run.
#include "Tessivar/Ads/FullScreenAdUnit.h"

namespace Tessivar::Ads {

class InterstitialAdUnit : public FullScreenAdUnit {
public:
    // Least time between the close of one interstitial and the next show (set in the editor).
    float intervalBetweenAds = 20;
    float IntervalBetweenAds() const { return intervalBetweenAds; }
    void SetIntervalBetweenAds(float seconds) { intervalBetweenAds = seconds; }

    InterstitialAdUnit();

    bool IsAdAvailable() const override;
    bool CheckInterval() const;
    // onContinue (may be empty) runs exactly once when the attempt is over: true after the ad
    // was shown and closed, false when it failed to show or none was available.
    void ShowAd(std::function<void(bool)> onContinue);

protected:
    std::string TestUnitAndroid() const override {
        return "ca-app-pub-3940256099942544/1033173712";
    }
    std::string TestUnitIOS() const override { return "ca-app-pub-3940256099942544/4411468910"; }
    Engine::AdFormat Format() const override { return Engine::AdFormat::Interstitial; }
    // 15, 20, 25 … 60 seconds.
    float RetryWait(int failureCount) const override;
    float PreShowDelay() const override { return 1.5f; }
    const char* PaidEventText() const override {
        return "received a paid event.  (currency: {0}, value: {1})";
    }
    void OnAdCompletedClose() override { intervalBetweenAdsTime = Now(); }

private:
    // When the last interstitial closed; an hour before construction at first.
    Engine::LocalDateTime intervalBetweenAdsTime;
};

} // namespace Tessivar::Ads
