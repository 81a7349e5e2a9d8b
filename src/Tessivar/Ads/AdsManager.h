#pragma once
// The one persistent ads object: it initialises the ad SDK once, decides whether this device
// gets test ads, and then starts every ad unit on its object. Game code asks it for the unit it
// needs:
//
//   auto* rewarded = AdsManager::GetAdUnit<RewardedAdUnit>();
//   if (rewarded && rewarded->IsAdAvailable()) rewarded->ShowAd(onReward, onContinue);
//
// No manager, or no unit of the kind, means that no ad is available: callers go on as they do
// when none is loaded.
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/AdSdk.h"

#include <string>
#include <vector>

namespace Tessivar::Ads {

class AdDelayUpdater;

class AdsManager : public Engine::Component {
public:
    // Device unique identifiers that always get test ads (set in the editor).
    std::vector<std::string> testDevices;
    Engine::TagForChildDirectedTreatment tagForChild =
        Engine::TagForChildDirectedTreatment::Unspecified; // set in the editor

    // Every device gets test ads (set in the editor).
    void SetForceTestAd(bool force) { _forceTestAd = force; }

    // The live manager: found in the loaded scenes (inactive objects included) when none is
    // known, then activated and kept across scene loads; none when there is none.
    static AdsManager* Instance();
    // The unit of class T on the manager's object; none (with an error logged when the manager
    // exists) when there is none.
    template <class T> static T* GetAdUnit() {
        AdsManager* manager = Instance();
        if (!manager)
            return nullptr;
        if (T* unit = manager->GetComponent<T>())
            return unit;
        Engine::Log::Error("T have not been added yet!", manager);
        return nullptr;
    }
    // The shared ad delay on the manager's object; none without a manager.
    static AdDelayUpdater* AdDelayer();

    // Once per manager: configures and starts the SDK; its completion starts the units on the
    // main thread.
    void Initialize();

protected:
    // A newcomer replaces a live manager of an earlier scene, whose whole object goes.
    void Awake() override;

private:
    static bool IsLive(const AdsManager* manager);

    static inline Engine::Ref<AdsManager> _instance;
    bool _forceTestAd = false;
    bool m_isInitialized = false;
};

} // namespace Tessivar::Ads
