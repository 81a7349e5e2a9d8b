/*
 * Connects the button's click to the shared ad delay; without a button or a manager nothing
 * happens, and seconds is read at each click.
 */
#include "Tessivar/Ads/DelayedAdButton.h"

#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"

namespace Tessivar::Ads {

void DelayedAdButton::Awake() {
    if (button)
        Listen(button->Clicked, [this] {
            if (auto* delayer = AdsManager::AdDelayer())
                delayer->SetDelayAdsInSeconds(seconds);
        });
}

} // namespace Tessivar::Ads
