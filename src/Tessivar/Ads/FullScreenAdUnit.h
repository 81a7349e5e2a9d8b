#pragma once
// The one design of the rewarded and the interstitial unit. A unit keeps at most one loaded ad,
// loads the next one by itself after every show or failure (waiting longer after each failure in
// a row), and hands control back to its caller through one continuation slot when a show attempt
// is over: after the ad closed, after it failed to show, or at once when none was available.
//
// What the two formats do differently is asked through the virtual operations below; the public
// ShowAd of each unit takes the callbacks in the form its callers use.
#include "Engine/Services/AdSdk.h"
#include "Engine/Tasks/Task.h"
#include "Tessivar/Ads/AdUnit.h"

#include <functional>
#include <memory>
#include <optional>

namespace Tessivar::Ads {

class FullScreenAdUnit : public AdUnit {
public:
    // Wait before the first load after the start (set in the editor).
    float delayFirstRequestCall;
    float DelayFirstRequestCall() const { return delayFirstRequestCall; }
    void SetDelayFirstRequestCall(float seconds) { delayFirstRequestCall = seconds; }

    // The device has a network, an ad is held and the SDK can show it.
    virtual bool IsAdAvailable() const;

protected:
    explicit FullScreenAdUnit(float firstRequestDelay) : delayFirstRequestCall(firstRequestDelay) {}

    virtual Engine::AdFormat Format() const = 0;
    // The wait before the next load after the failureCount-th failure in a row.
    virtual float RetryWait(int failureCount) const = 0;
    // Between the loading overlay and the show.
    virtual float PreShowDelay() const = 0;
    // The paid event's log text: "{0}" the currency, "{1}" the value.
    virtual const char* PaidEventText() const = 0;
    // After a shown ad closed, before the next load is asked for.
    virtual void OnAdCompletedClose() {}

    void OnInitialize() override;
    void OnDestroy() override;

    // Stores onContinue (replacing one still waiting) and shows the ad when one is available;
    // onUserEarnedReward runs when the SDK reports the reward of this show.
    void ShowAdWith(std::function<void()> onUserEarnedReward, std::function<void(bool)> onContinue);

private:
    void RequestAndLoad();
    void HandleLoad(std::shared_ptr<Engine::FullScreenAd> ad, std::optional<Engine::AdError> error);
    Engine::Task RequestAfterDelay(float delay);
    void RequestWhenAdFailed();
    void ExecuteContinue(bool success);
    void HandleAdClosedEvent(bool success);
    void HandleAdOpeningEvent();
    void HandleAdLoadedEvent();
    void HandleAdFailedToShowEvent();
    void HandleAdFailedToLoadEvent();
    void ClearFlags();

    std::shared_ptr<Engine::FullScreenAd> m_ad; // the loaded (or shown) ad
    std::function<void(bool)> OnContinue;
    bool isRequestedAndWaitForResponing = false;
    bool isReadyToShow = false;
    int requestFailedContinousCount = 0; // 0 … 10
};

} // namespace Tessivar::Ads
