/*
 * Holds what the ad units share: starting, choosing the unit id, delayed calls, and access to the
 * manager's one shared ad delay.
 */
#include "Tessivar/Ads/AdUnit.h"

#include "Engine/Core/Log.h"
#include "Engine/Tasks/Task.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"

#include <chrono>

namespace Tessivar::Ads {

namespace {

// The parameters are taken by value because the coroutine goes on after DelayCall has returned;
// references would dangle.
Engine::Task CallAfter(float delay, std::function<void()> action, Engine::Ref<AdUnit> unit) {
    co_await Engine::WaitSeconds(delay);
    try {
        action();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, unit.Get());
    }
}

} // namespace

void AdUnit::Initialize(bool useTestAd) {
    // Set before OnInitialize, since an override may ask for the unit id straight away.
    isTesting = useTestAd;
    OnInitialize();
}

void AdUnit::DelayCall(float delay, std::function<void()> action) {
    Engine::StartTask(this, CallAfter(delay, std::move(action), Engine::Ref<AdUnit>(this)));
}

// The iOS build defines QUILLORY_IOS; every other build, the desktop one included, is Android's.
bool AdUnit::IsAndroid() {
#ifdef QUILLORY_IOS
    return false;
#else
    return true;
#endif
}

std::string AdUnit::GetAdUnitID() const {
    if (IsAndroid())
        return isTesting ? TestUnitAndroid() : adUnit_Android;
    return isTesting ? TestUnitIOS() : adUnit_IOS;
}

void AdUnit::Log([[maybe_unused]] const std::string& message) const {
#ifndef NDEBUG
    Engine::Log::Info(message, this);
#endif
}

void AdUnit::SetSharedDelay(float seconds) {
    if (auto* delayer = AdsManager::AdDelayer())
        delayer->SetDelayAdsInSeconds(seconds);
}

bool AdUnit::SharedDelayHoldsAdsBack() {
    auto* delayer = AdsManager::AdDelayer();
    return !delayer || delayer->IsDelaying();
}

std::string AdUnit::FormatText(std::string text, std::initializer_list<std::string> arguments) {
    int index = 0;
    for (const auto& argument : arguments) {
        const std::string slot = "{" + std::to_string(index++) + "}";
        // The search resumes after the inserted text, so an argument containing its own slot
        // cannot loop forever: "{0}!" with "a{0}" gives "a{0}!".
        for (auto at = text.find(slot); at != std::string::npos;
             at = text.find(slot, at + argument.size()))
            text.replace(at, slot.size(), argument);
    }
    return text;
}

double AdUnit::SecondsSince(Engine::LocalDateTime moment) {
    // Fractional seconds by the device's local clock; negative when moment lies ahead of it.
    return std::chrono::duration<double>(Now() - moment).count();
}

} // namespace Tessivar::Ads
