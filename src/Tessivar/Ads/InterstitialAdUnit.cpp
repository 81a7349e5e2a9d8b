/*
 * Adds the interstitial's own limits to the shared full-screen cycle: a least interval between
 * ads, the shared delay and the retry waits.
 */
#include "Tessivar/Ads/InterstitialAdUnit.h"

#include <algorithm>
#include <chrono>

namespace Tessivar::Ads {

// Dating the last close an hour back lets the first ad pass the interval test (3600 >= 20 by
// default).
InterstitialAdUnit::InterstitialAdUnit()
    : FullScreenAdUnit(10), intervalBetweenAdsTime(Now() - std::chrono::hours(1)) {}

bool InterstitialAdUnit::IsAdAvailable() const {
    return FullScreenAdUnit::IsAdAvailable() && CheckInterval() && !SharedDelayHoldsAdsBack();
}

bool InterstitialAdUnit::CheckInterval() const {
    return SecondsSince(intervalBetweenAdsTime) >= intervalBetweenAds;
}

void InterstitialAdUnit::ShowAd(std::function<void(bool)> onContinue) {
    ShowAdWith({}, std::move(onContinue));
}

float InterstitialAdUnit::RetryWait(int failureCount) const {
    return float(std::min(5 * failureCount + 10, 120));
}

} // namespace Tessivar::Ads
