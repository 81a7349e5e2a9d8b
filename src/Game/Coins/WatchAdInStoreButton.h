#pragma once
// The store's watch-ad button. While it is on screen it looks every second whether a rewarded ad
// is ready: then it shows its ready face and takes presses, else its loading face. A press asks
// first (WatchAdsPopup) for the store's reward.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

namespace Halvane::Quillory {

class WatchAdInStoreButton : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> rewardCoinText;      // the coins per ad
        Engine::Ref<Engine::Object> loadAdCompletedObj; // face while an ad is ready
        Engine::Ref<Engine::Object> adLoadingObj;       // face while none is
    };
    explicit WatchAdInStoreButton(const Parts& parts) : m_parts(parts) {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool IsAdAvailable();
    void ShowAvailability();
    Engine::Task WatchAvailability();

    const Parts m_parts;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Tessivar::Ads::RewardedAdUnit> m_rewardedAd;
};

} // namespace Halvane::Quillory
