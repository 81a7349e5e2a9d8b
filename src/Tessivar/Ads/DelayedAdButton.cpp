#include "Tessivar/Ads/DelayedAdButton.h"

#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"

namespace Tessivar::Ads {

void DelayedAdButton::Awake() {
    if (button)
        m_click = button->Clicked.Add([this] {
            if (auto* delayer = AdsManager::AdDelayer())
                delayer->SetDelayAdsInSeconds(seconds);
        });
}

void DelayedAdButton::OnDestroy() {
    if (button)
        button->Clicked.Remove(m_click);
}

} // namespace Tessivar::Ads
