/*
 * Runs the cycle of a full-screen ad: load, show, hand control back, load again. The first load
 * and the retries go through RequestAndLoad, whose answer reaches HandleLoad and either stores the
 * ad or schedules another try. ShowAdWith puts up the overlay and shows the stored ad after a
 * short wait; the SDK's closed or failed event then ends the attempt. Two flags, for a request in
 * flight and for a loaded ad, tell waiting tasks whether they may still load.
 */
#include "Tessivar/Ads/FullScreenAdUnit.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Tessivar/Ads/AdUtils.h"

#include <algorithm>

namespace Tessivar::Ads {

namespace {
constexpr int k_maxFailureCount = 10;
constexpr float k_delayAfterFullScreenAd = 15;
constexpr float k_requestAfterClose = 5;

// The caller's callbacks never break the unit nor reach the SDK: an error is logged as the
// unit's.
template <class F, class... Args>
void CallGuarded(const Engine::Component* unit, const F& callback, Args... args) {
    // An empty callback is allowed: a show may come without a reward callback or a continuation.
    if (!callback)
        return;
    try {
        callback(args...);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, unit);
    }
}
} // namespace

bool FullScreenAdUnit::IsAdAvailable() const {
    return IsNetworkReachable() && m_ad && m_ad->CanShowAd();
}

void FullScreenAdUnit::OnInitialize() {
    // The first load happens whatever the flags say.
    DelayCall(delayFirstRequestCall, [this] { RequestAndLoad(); });
}

void FullScreenAdUnit::OnDestroy() {
    if (m_ad)
        m_ad->Destroy();
}

void FullScreenAdUnit::ClearFlags() {
    isRequestedAndWaitForResponing = false;
    isReadyToShow = false;
}

void FullScreenAdUnit::RequestAndLoad() {
    // From here until a new ad arrives none is held, so IsAdAvailable returns false.
    if (m_ad) {
        m_ad->Destroy();
        m_ad.reset();
    }
    // Set before asking, so that an answer given at once is not overwritten.
    isRequestedAndWaitForResponing = true;
    Engine::AdSdk::Instance().Load(
        Format(), GetAdUnitID(),
        [self = Engine::Ref<FullScreenAdUnit>(this)](std::shared_ptr<Engine::FullScreenAd> ad,
                                                     std::optional<Engine::AdError> error) {
            // An answer that comes after the unit is gone is dropped.
            if (self)
                self->HandleLoad(std::move(ad), std::move(error));
        });
}

void FullScreenAdUnit::HandleLoad(std::shared_ptr<Engine::FullScreenAd> ad,
                                  std::optional<Engine::AdError> error) {
    if (error) {
        Log("failed to load with error: " + error->GetMessage());
        HandleAdFailedToLoadEvent();
        return;
    }
    // An answer with neither error nor ad counts as a failure too, so that a retry is still
    // scheduled.
    if (!ad) {
        HandleAdFailedToLoadEvent();
        return;
    }
    m_ad = std::move(ad);
    HandleAdLoadedEvent(); // the failure count stays: only a closed ad resets it
    Engine::Ref<FullScreenAdUnit> self(this);
    m_ad->FullScreenContentOpened.Add([self] {
        if (self)
            self->HandleAdOpeningEvent();
    });
    m_ad->FullScreenContentClosed.Add([self] {
        if (self)
            self->HandleAdClosedEvent(true);
    });
    m_ad->FullScreenContentFailed.Add([self](const Engine::AdError& showError) {
        if (!self)
            return;
        self->Log("failed to show with error: " + showError.GetMessage());
        self->HandleAdFailedToShowEvent();
    });
    m_ad->Paid.Add([self](const Engine::AdValue& value) {
        if (self)
            self->Log(FormatText(self->PaidEventText(),
                                 {value.currencyCode, std::to_string(value.valueMicros)}));
    });
}

void FullScreenAdUnit::HandleAdLoadedEvent() {
    isRequestedAndWaitForResponing = false;
    isReadyToShow = true;
}

void FullScreenAdUnit::HandleAdFailedToLoadEvent() {
    ClearFlags();
    // The cap also bounds the wait: RetryWait is asked with 1 after the first failure and with 10
    // from the tenth in a row on.
    requestFailedContinousCount = std::min(requestFailedContinousCount + 1, k_maxFailureCount);
    RequestWhenAdFailed();
}

void FullScreenAdUnit::RequestWhenAdFailed() {
    Engine::StartTask(this, RequestAfterDelay(RetryWait(requestFailedContinousCount)));
}

Engine::Task FullScreenAdUnit::RequestAfterDelay(float delay) {
    // Several of these may wait at once; the flags keep them from loading twice.
    float elapsed = 0;
    // The wait ends early once a request is in flight or an ad is loaded, and the same test below
    // then drops this task's load. If two waits end in the same frame, the first task's request
    // sets the flag and the second leaves without loading while that request is open.
    while (elapsed < delay && !isRequestedAndWaitForResponing && !isReadyToShow) {
        elapsed += Engine::Time::deltaTime;
        co_await Engine::NextFrame();
    }
    if (!isRequestedAndWaitForResponing && !isReadyToShow)
        RequestAndLoad();
}

void FullScreenAdUnit::ShowAdWith(std::function<void()> onUserEarnedReward,
                                  std::function<void(bool)> onContinue) {
    // Stored before the availability test, because the refusal below answers through the same
    // slot.
    OnContinue = std::move(onContinue);
    if (!IsAdAvailable()) {
        // With false only the flags, the overlay and the continuation are dealt with: no shared
        // delay starts, no load is scheduled and the failure count stays.
        HandleAdClosedEvent(false);
        return;
    }
    AdUtils::OnLoadingChange(true);
    // HandleAdClosedEvent sets the delay a second time, since the ad itself may run longer than
    // these 15 seconds.
    SetSharedDelay(k_delayAfterFullScreenAd);
    DelayCall(PreShowDelay(), [this, onUserEarnedReward = std::move(onUserEarnedReward)] {
        // Tested again because RequestAndLoad can reset m_ad during the wait. The attempt then
        // ends as a failed show, which hides the overlay and answers the caller.
        if (!m_ad) {
            HandleAdFailedToShowEvent();
            return;
        }
        if (!onUserEarnedReward) {
            m_ad->Show();
            return;
        }
        // The reward does not end the attempt: the continuation still waits for the closed or
        // failed event.
        m_ad->Show([self = Engine::Ref<FullScreenAdUnit>(this), onUserEarnedReward](
                       const Engine::AdReward&) { CallGuarded(self.Get(), onUserEarnedReward); });
    });
}

void FullScreenAdUnit::HandleAdOpeningEvent() {
    ClearFlags();
}

void FullScreenAdUnit::HandleAdClosedEvent(bool success) {
    ClearFlags();
    if (success) {
        requestFailedContinousCount = 0;
        SetSharedDelay(k_delayAfterFullScreenAd);
        // Runs before the continuation, so a caller that asks for the next show at once already
        // meets the new state, such as the interstitial's restarted interval.
        OnAdCompletedClose();
        Engine::StartTask(this, RequestAfterDelay(k_requestAfterClose));
    }
    // Hidden before the caller's code runs: a continuation that starts another show puts the
    // overlay up again, and hiding it afterwards would take that one away.
    AdUtils::OnLoadingChange(false);
    ExecuteContinue(success);
}

void FullScreenAdUnit::HandleAdFailedToShowEvent() {
    ClearFlags();
    // A failed show raises the same count as a failed load, so both lengthen the next wait.
    requestFailedContinousCount = std::min(requestFailedContinousCount + 1, k_maxFailureCount);
    AdUtils::OnLoadingChange(false);
    ExecuteContinue(false);
    RequestWhenAdFailed();
}

void FullScreenAdUnit::ExecuteContinue(bool success) {
    // Taken out of the slot first: a continuation that starts another show keeps that show's own.
    auto onContinue = std::exchange(OnContinue, nullptr);
    // A second event for the same attempt finds the slot empty and calls nothing.
    CallGuarded(this, onContinue, success);
}

} // namespace Tessivar::Ads
