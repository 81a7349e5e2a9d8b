/*
 * Wraps the caller's continue callback to fit the shared show call, whose own callback takes a
 * bool, and derives the retry wait from the failure count.
 */
#include "Tessivar/Ads/RewardedAdUnit.h"

#include <algorithm>

namespace Tessivar::Ads {

void RewardedAdUnit::ShowAd(std::function<void()> onUserEarnedReward,
                            std::function<void()> onContinue) {
    std::function<void(bool)> continuation;
    // An empty onContinue must leave continuation empty too; a wrapper around it would throw when
    // called.
    if (onContinue)
        continuation = [onContinue = std::move(onContinue)](bool) { onContinue(); };
    ShowAdWith(std::move(onUserEarnedReward), std::move(continuation));
}

float RewardedAdUnit::RetryWait(int failureCount) const {
    return float(std::min(5 * failureCount + 20, 180));
}

} // namespace Tessivar::Ads
