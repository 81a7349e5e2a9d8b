#include "Tessivar/Ads/AdsManagerTemplate.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/BannerAdUnit.h"
#include "Tessivar/Ads/InterstitialAdUnit.h"
#include "Tessivar/Ads/OpenAdUnit.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

namespace Tessivar::Ads {

AdsManager* AdsManagerTemplate::Create(Engine::Object* parent) {
    Engine::ConstructionBatch batch;
    auto* object = Engine::Object::Create("AdsManager", parent);
    auto* manager = object->AddComponent<AdsManager>();
    // This build plays on the desktop test ad network, which serves the public test ids; a
    // store build sets its production ids on the units instead.
    manager->SetForceTestAd(true);
    object->AddComponent<AdDelayUpdater>();
    object->AddComponent<RewardedAdUnit>();
    object->AddComponent<InterstitialAdUnit>();
    object->AddComponent<OpenAdUnit>();
    object->AddComponent<BannerAdUnit>();
    return manager;
}

} // namespace Tessivar::Ads
