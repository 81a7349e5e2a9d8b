/*
 * Keeps one ads manager reachable across scenes and brings up the SDK and the ad units in order.
 * Lookups go through one shared reference, which is searched for again once it is no longer live.
 * Awake settles which manager stays; Initialize then configures the SDK before starting it, and
 * the completion callback queues the units' start on the main thread.
 */
#include "Tessivar/Ads/AdsManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/DeviceInfo.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdUnit.h"

#include <algorithm>

namespace Tessivar::Ads {

// The object is checked as well as the component, because Awake destroys the whole object of a
// replaced manager.
bool AdsManager::IsLive(const AdsManager* manager) {
    return manager && !manager->IsDestroyed() && !manager->GetObject()->IsDestroyed();
}

AdsManager* AdsManager::Instance() {
    if (!IsLive(_instance.Get())) {
        _instance = nullptr;
        if (!Engine::Runtime::Exists())
            return nullptr;
        for (AdsManager* found : Engine::Scene::FindAll<AdsManager>())
            if (IsLive(found)) {
                _instance = found;
                break;
            }
    }
    AdsManager* manager = _instance.Get();
    if (!manager)
        return nullptr;
    // Repeated on every lookup: a manager that replaced another in Awake was not made persistent
    // there, and one found inactive still has to be woken.
    manager->GetObject()->SetActive(true);
    Engine::Object::DontDestroyOnLoad(manager->GetObject());
    return manager;
}

AdDelayUpdater* AdsManager::AdDelayer() {
    AdsManager* manager = Instance();
    return manager ? manager->GetComponent<AdDelayUpdater>() : nullptr;
}

void AdsManager::Awake() {
    if (!IsLive(_instance.Get())) {
        _instance = this;
        Engine::Object::DontDestroyOnLoad(GetObject());
    } else if (_instance.Get() != this) {
        // The next lookup finds this manager.
        Engine::Object::Destroy(_instance->GetObject());
    }
    Initialize();
}

void AdsManager::Initialize() {
    if (m_isInitialized)
        return;
    // Set before the SDK is touched, so a repeated call returns early even while start-up is still
    // running.
    m_isInitialized = true;
    Engine::AdSdk& sdk = Engine::AdSdk::Instance();
    sdk.SetAppPauseOnFullScreenAd(true);
    sdk.SetRequestConfiguration({tagForChild, {"SIMULATOR"}});
    // Decided once and captured by value: a later SetForceTestAd does not reach the units started
    // below.
    const bool isTest =
        _forceTestAd ||
        std::ranges::find(testDevices, Engine::DeviceInfo::Instance().DeviceUniqueIdentifier()) !=
            testDevices.end();
    sdk.SetRaiseEventsOnMainThread(true);
    // The completion may come on another thread: it only hands the units' start to the main
    // thread. The SDK outlives its initialisation callbacks.
    sdk.Initialize(
        [&sdk, self = Engine::Ref<AdsManager>(this), isTest](const Engine::InitializationStatus&) {
            sdk.RunOnMainThread([self, isTest] {
                if (!self)
                    return;
                // Collected as references first, so that a unit destroyed while an earlier one
                // starts is skipped.
                std::vector<Engine::Ref<AdUnit>> units;
                for (AdUnit* unit : self->GetObject()->GetComponents<AdUnit>())
                    units.emplace_back(unit);
                for (auto& unit : units) {
                    if (!unit)
                        continue;
                    // A unit that throws does not keep the later ones from starting.
                    try {
                        unit->Initialize(isTest);
                    } catch (const std::exception& error) {
                        Engine::Log::Exception(error, unit.Get());
                    }
                }
            });
        });
}

} // namespace Tessivar::Ads
