#pragma once
// Rewarded ads: the player chooses to watch one for a reward. Callers check IsAdAvailable,
// lock their own button, credit the reward only in onUserEarnedReward and restore their
// interface in onContinue. The shared ad delay does not hold rewarded ads back.
#include "Tessivar/Ads/FullScreenAdUnit.h"

namespace Tessivar::Ads {

class RewardedAdUnit : public FullScreenAdUnit {
public:
    RewardedAdUnit() : FullScreenAdUnit(20) {}

    // onUserEarnedReward (may be empty) runs only when the SDK reports that the player earned
    // the reward of this show; onContinue (may be empty) runs exactly once when the attempt is
    // over, unless a later ShowAd replaced it first.
    void ShowAd(std::function<void()> onUserEarnedReward, std::function<void()> onContinue);

protected:
    std::string TestUnitAndroid() const override {
        return "ca-app-pub-3940256099942544/5224354917";
    }
    std::string TestUnitIOS() const override { return "ca-app-pub-3940256099942544/1712485313"; }
    Engine::AdFormat Format() const override { return Engine::AdFormat::Rewarded; }
    // 25, 30, 35 … 70 seconds.
    float RetryWait(int failureCount) const override;
    float PreShowDelay() const override { return 1; }
    const char* PaidEventText() const override {
        return "Rewarded ad received a paid event. (currency: {0}, value: {1})";
    }
};

} // namespace Tessivar::Ads
