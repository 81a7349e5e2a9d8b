/*
 * Asks the ads manager's banner unit for the banner at start; without a unit nothing happens.
 */
#include "Game/Ads/BannerAdObject.h"

#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/BannerAdUnit.h"

namespace Halvane::Quillory {

void BannerAdObject::Start() {
    if (auto* banner = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::BannerAdUnit>())
        banner->ShowBanner();
}

} // namespace Halvane::Quillory
