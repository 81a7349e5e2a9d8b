/*
 * Loads an app-open ad and shows it when the app returns to the foreground. Going to the
 * background stamps hangoutTime; coming back tests IsAdAvailable and puts up the overlay, and a
 * second later ShowAdIfAvailable tests again before it shows. An ad is used once: closing it or
 * failing to show it destroys it, hides the overlay, allows the banner again and schedules the
 * next load. isShowingAd keeps a return during a show from starting another.
 */
#include "Tessivar/Ads/OpenAdUnit.h"

#include "Engine/Core/Object.h"
#include "Tessivar/Ads/AdUtils.h"
#include "Tessivar/Ads/BannerAdUnit.h"

namespace Tessivar::Ads {

namespace {
constexpr float k_preShowDelay = 1;
constexpr float k_retryAfterFailure = 20;
constexpr float k_reloadAfterClose = 5;
constexpr float k_delayAfterAd = 15;
} // namespace

// The last close is dated an hour back, so that the interval does not hold up the first ad.
OpenAdUnit::OpenAdUnit()
    : hangoutTime(Now()), intervalBetweenAdsTime(Now() - std::chrono::hours(1)) {}

void OpenAdUnit::OnInitialize() {
    DelayCall(delayFirstRequestCall, [this] { LoadAd(); });
    // Until the app first goes to the background, the time away is counted from here.
    hangoutTime = Now();
    Listen(Engine::AdSdk::Instance().AppStateChanged,
           [this](Engine::AppState state) { OnAppStateChanged(state); });
}

void OpenAdUnit::OnDestroy() {
    if (m_appOpenAd)
        m_appOpenAd->Destroy();
}

void OpenAdUnit::LoadAd() {
    Engine::AdSdk::Instance().Load(
        Engine::AdFormat::AppOpen, GetAdUnitID(),
        [self = Engine::Ref<OpenAdUnit>(this)](std::shared_ptr<Engine::FullScreenAd> ad,
                                               std::optional<Engine::AdError> error) {
            if (self)
                self->HandleLoad(std::move(ad), std::move(error));
        });
}

void OpenAdUnit::HandleLoad(std::shared_ptr<Engine::FullScreenAd> ad,
                            std::optional<Engine::AdError> error) {
    // An answer without an ad is retried after 20 seconds, even when no error came with it.
    if (error || !ad) {
        if (error)
            Log("failed to load with error: " + error->GetMessage());
        DelayCall(k_retryAfterFailure, [this] { LoadAd(); });
        return;
    }
    m_appOpenAd = std::move(ad);
    // Counted from the load: an ad loaded at 10:00 is refused from 14:00 on.
    appOpenExpireTime = Now() + APPOPEN_TIMEOUT;
    Engine::Ref<OpenAdUnit> self(this);
    m_appOpenAd->FullScreenContentOpened.Add([self] {
        if (self)
            self->HandleAdDidPresentFullScreenContent();
    });
    m_appOpenAd->FullScreenContentClosed.Add([self] {
        if (self)
            self->HandleAdDidDismissFullScreenContent();
    });
    m_appOpenAd->FullScreenContentFailed.Add([self](const Engine::AdError& showError) {
        if (!self)
            return;
        self->HandleAdFailedToPresentFullScreenContent();
        self->Log("Ad failed to show with error: " + showError.GetMessage());
    });
    m_appOpenAd->Paid.Add([self](const Engine::AdValue& value) {
        if (self)
            self->Log(FormatText("App open ad received a paid event. (currency: {0}, value: {1})",
                                 {value.currencyCode, std::to_string(value.valueMicros)}));
    });
}

void OpenAdUnit::OnAppStateChanged(Engine::AppState state) {
    if (state == Engine::AppState::Background) {
        hangoutTime = Now();
        return;
    }
    // With the default of 5 seconds, a player who is back after 3 sees neither overlay nor ad.
    if (!isShowingAd && IsAdAvailable()) {
        AdUtils::OnLoadingChange(true);
        DelayCall(k_preShowDelay, [this] { ShowAdIfAvailable(); });
    }
}

bool OpenAdUnit::IsAdAvailable() const {
    // The ad is tested before its expiry time, which HandleLoad sets together with it and which
    // means nothing earlier.
    return IsNetworkReachable() && m_appOpenAd && Now() < appOpenExpireTime &&
           SecondsSince(hangoutTime) >= intervalHangout && CheckInterval() &&
           !SharedDelayHoldsAdsBack();
}

bool OpenAdUnit::CheckInterval() const {
    return SecondsSince(intervalBetweenAdsTime) >= intervalBetweenAds;
}

void OpenAdUnit::ShowAdIfAvailable() {
    // Asked again after the wait: the player may have left once more, or a delay begun.
    if (isShowingAd || !IsAdAvailable()) {
        // Takes down the overlay that OnAppStateChanged put up; without this a refused ad would
        // leave it on screen.
        ContinueFlow();
        return;
    }
    // The closed and the failed handler both withdraw this ban through ContinueFlow.
    SetVisibleOtherAds(false);
    isShowingAd = true;
    m_appOpenAd->Show();
}

// The banner unit files the ban under this unit, so forbidding and allowing must pass the same
// object.
void OpenAdUnit::SetVisibleOtherAds(bool visible) {
    // The banner unit sits on the manager's object with this one, when there is one.
    if (auto* banner = GetComponent<BannerAdUnit>())
        banner->SetObjectAllowShowBannerAd(visible, this);
}

void OpenAdUnit::ContinueFlow() {
    AdUtils::OnLoadingChange(false);
    SetVisibleOtherAds(true);
}

void OpenAdUnit::DropAd() {
    if (m_appOpenAd)
        m_appOpenAd->Destroy();
    m_appOpenAd.reset();
}

void OpenAdUnit::HandleAdDidPresentFullScreenContent() {
    SetSharedDelay(k_delayAfterAd);
    isShowingAd = true;
}

void OpenAdUnit::HandleAdDidDismissFullScreenContent() {
    isShowingAd = false;
    DropAd();
    ContinueFlow();
    // The interval and the shared delay both count from the close, so time spent in the ad does
    // not shorten them.
    intervalBetweenAdsTime = Now();
    SetSharedDelay(k_delayAfterAd);
    DelayCall(k_reloadAfterClose, [this] { LoadAd(); });
}

void OpenAdUnit::HandleAdFailedToPresentFullScreenContent() {
    isShowingAd = false;
    DropAd();
    ContinueFlow();
    // Unlike a close, a failed show does not restart the interval; the next load waits 20 seconds
    // instead of 5.
    DelayCall(k_retryAfterFailure, [this] { LoadAd(); });
}

} // namespace Tessivar::Ads
