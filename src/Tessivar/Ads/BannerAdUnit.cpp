/*
 * Keeps a banner view loaded, with retries after failures, and decides when it is visible. Two
 * things feed that decision: whether the banner was asked for, and the list of objects that forbid
 * it. ApplyVisibility brings the view in line with both. A failed load schedules RequestBanner
 * again, which replaces the view but leaves both untouched.
 */
#include "Tessivar/Ads/BannerAdUnit.h"

#include <algorithm>

namespace Tessivar::Ads {

void BannerAdUnit::RequestBanner() {
    if (m_bannerView)
        m_bannerView->Destroy();
    auto& sdk = Engine::AdSdk::Instance();
    const Engine::AdSize size = sdk.PortraitAnchoredAdaptiveBannerSize(Engine::AdSize::k_fullWidth);
    m_bannerView = sdk.CreateBannerView(GetAdUnitID(), size, Engine::AdPosition::Bottom);
    Engine::Ref<BannerAdUnit> self(this);
    m_bannerView->Loaded.Add([self] {
        if (self)
            self->m_failedCount = 0;
    });
    m_bannerView->LoadFailed.Add([self](const Engine::AdError& error) {
        if (!self)
            return;
        self->Log("failed to load with error: " + error.GetMessage());
        self->HandleOnAdFailedToLoad();
        // Raised only after the wait is worked out, so the first failure waits 10 seconds and the
        // third 30; a successful load starts again at 10.
        ++self->m_failedCount;
    });
    m_bannerView->Paid.Add([self](const Engine::AdValue& value) {
        if (self)
            self->Log(FormatText("received a paid event. (currency: {0}, value: {1})",
                                 {value.currencyCode, std::to_string(value.valueMicros)}));
    });
    // A view made again after a failure keeps the banner shown where it was asked for.
    ApplyVisibility();
    m_bannerView->LoadAd();
}

void BannerAdUnit::HandleOnAdFailedToLoad() {
    // 10, 20, 30 … seconds: the count before this failure is added.
    const int wait = 10 * m_failedCount + 10;
    Log("HandleOnAdFailedToLoad: " + std::to_string(wait) + " seconds");
    DelayCall(float(wait), [this] { RequestBanner(); });
}

void BannerAdUnit::ShowBanner() {
    // A view made here starts hidden, as m_isShowing is still false; ApplyVisibility below then
    // shows it unless it is forbidden.
    if (!m_bannerView)
        RequestBanner();
    m_isShowing = true;
    ApplyVisibility();
}

// m_isShowing stays as it is, so a banner hidden for a forbidding object comes back when the last
// one withdraws.
void BannerAdUnit::HideBanner() {
    if (m_bannerView)
        m_bannerView->Hide();
}

void BannerAdUnit::DestroyBanner() {
    if (m_bannerView)
        m_bannerView->Destroy();
    m_bannerView.reset();
    m_isShowing = false;
}

void BannerAdUnit::OnDestroy() {
    if (m_bannerView)
        m_bannerView->Destroy();
}

bool BannerAdUnit::IsForbidden() {
    // Destroyed objects are removed first; otherwise one that never withdrew its ban would keep
    // the banner hidden for good.
    std::erase_if(m_disallowShowAdContexts, [](const auto& context) { return !context; });
    return !m_disallowShowAdContexts.empty();
}

void BannerAdUnit::ApplyVisibility() {
    if (!m_bannerView)
        return;
    if (m_isShowing && !IsForbidden())
        m_bannerView->Show();
    else
        m_bannerView->Hide();
}

void BannerAdUnit::SetObjectAllowShowBannerAd(bool allow, const Engine::Referenceable* context) {
    if (!allow) {
        // Bans are not counted: an object is listed once however often it forbids, and a single
        // allow call withdraws it.
        if (std::ranges::find(m_disallowShowAdContexts,
                              Engine::Ref<const Engine::Referenceable>(context)) ==
            m_disallowShowAdContexts.end())
            m_disallowShowAdContexts.emplace_back(context);
        HideBanner();
        return;
    }
    std::erase_if(m_disallowShowAdContexts,
                  [context](const auto& c) { return c.Get() == context; });
    if (!IsForbidden() && m_isShowing)
        ShowBanner();
}

} // namespace Tessivar::Ads
