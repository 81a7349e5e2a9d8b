#pragma once
// The base of every ad unit. Units sit on the ads manager's object and do nothing until the
// manager has initialised the ad SDK and calls Initialize; from then on each runs its own load
// and show cycle on the main thread.
//
// Virtual operations, in slot order: TestUnitAndroid, TestUnitIOS (the format's public test ad
// unit ids) and OnInitialize (starts the unit; overrides need not call a base).
#include "Engine/Core/Component.h"
#include "Engine/Services/DeviceInfo.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace Tessivar::Ads {

class AdUnit : public Engine::Component {
public:
    // Production ad unit ids (set in the editor).
    std::string adUnit_Android;
    std::string adUnit_IOS;
    // Load the format's public test id instead of the production one.
    bool isTesting = false;

    void Initialize(bool useTestAd);

protected:
    virtual std::string TestUnitAndroid() const = 0;
    virtual std::string TestUnitIOS() const = 0;
    virtual void OnInitialize() = 0;

    // Runs action once after delay seconds of game time, as a task of this unit (it ends with
    // the unit's object). An error thrown by action is logged.
    void DelayCall(float delay, std::function<void()> action);
    // The id to load now: the test id or the production id of this platform.
    std::string GetAdUnitID() const;
    // The units' diagnostic sink: the message is formed all the same, but release builds write
    // nothing.
    void Log(const std::string& message) const;
    // Sets the shared ad delay, when there is one.
    static void SetSharedDelay(float seconds);
    // The shared ad delay runs; without one an interruptive ad counts as held back.
    static bool SharedDelayHoldsAdsBack();
    // "{0}", "{1}", … replaced by the arguments.
    static std::string FormatText(std::string text, std::initializer_list<std::string> arguments);
    static Engine::LocalDateTime Now() { return Engine::DeviceInfo::Instance().LocalNow(); }
    static double SecondsSince(Engine::LocalDateTime moment);
    static bool IsNetworkReachable() { return Engine::DeviceInfo::Instance().IsNetworkReachable(); }

private:
    static bool IsAndroid();
};

} // namespace Tessivar::Ads
