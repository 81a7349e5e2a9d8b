#pragma once
// The adaptive banner at the bottom of the screen. It is shown once something asks for it
// (BannerAdObject) and hidden while any object forbids it (an app-open ad on screen). The
// layout keeps room for it (SafeAreaBottomLayoutBannerAdControl).
#include "Engine/Core/Ref.h"
#include "Engine/Services/AdSdk.h"
#include "Tessivar/Ads/AdUnit.h"

#include <memory>
#include <vector>

namespace Tessivar::Ads {

class BannerAdUnit : public AdUnit {
public:
    // Replaces the banner view by a new one, loading.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    // context forbids (allow false) or stops forbidding the banner; it shows again when no
    // object forbids it any more and it had been asked for.
    void SetObjectAllowShowBannerAd(bool allow, const Engine::Referenceable* context);

    bool IsShowing() const { return m_isShowing; }

protected:
    std::string TestUnitAndroid() const override {
        return "ca-app-pub-3940256099942544/6300978111";
    }
    std::string TestUnitIOS() const override { return "ca-app-pub-3940256099942544/2934735716"; }
    void OnInitialize() override { RequestBanner(); }
    void OnDestroy() override;

private:
    void HandleOnAdFailedToLoad();
    // Whether any object still forbids the banner; destroyed ones no longer do.
    bool IsForbidden();
    // The view takes the unit's state: shown when asked for and not forbidden.
    void ApplyVisibility();

    std::shared_ptr<Engine::BannerView> m_bannerView;
    int m_failedCount = 0;
    bool m_isShowing = false;
    std::vector<Engine::Ref<const Engine::Referenceable>> m_disallowShowAdContexts;
};

} // namespace Tessivar::Ads
