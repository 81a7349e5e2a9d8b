#pragma once
// The persistent ads object as the game has it (manager, shared delay and the four units) on the
// desktop test ad network, stepped through the frame loop in frames of 0.1 s. Loads take 0.5 s
// and fill unless a test plans otherwise; the device's clock and network are the test's.
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/UI/UISystem.h"
#include "Support/ServiceTestFolder.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/BannerAdUnit.h"
#include "Tessivar/Ads/InterstitialAdUnit.h"
#include "Tessivar/Ads/OpenAdUnit.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace AdsTests {

using Engine::AdFormat;

class AdsFixture : public ::testing::Test {
public:
    static constexpr double k_frame = 0.1;
    static constexpr double k_loadSeconds = 0.5;

protected:
    AdsFixture();
    ~AdsFixture() override;

    // A manager object with the shared delay and every unit, production ids "prod-…".
    Engine::Object* BuildAdsObject(bool forceTestAd = false,
                                   std::vector<std::string> testDevices = {});
    // The SDK's initialisation completes and the units start.
    void StartAds();
    void Frames(double seconds, double frame = k_frame);
    // Steps until the format's unit holds an ad that can be shown (at most `limit` seconds).
    void UntilLoaded(AdFormat format, double limit = 60);
    // Game times at which the format's loads were asked for.
    std::vector<double> RequestTimes(AdFormat format) const;
    // The player leaves the app for this long (no frames run meanwhile) and comes back.
    void LeaveFor(double seconds);

    ServiceTests::ServiceTestFolder folder;
    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    Engine::TestAdNetwork* network;
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    std::vector<bool> overlay; // every change of the loading overlay

    Tessivar::Ads::AdsManager* manager = nullptr;
    Tessivar::Ads::AdDelayUpdater* delay = nullptr;
    Tessivar::Ads::RewardedAdUnit* rewarded = nullptr;
    Tessivar::Ads::InterstitialAdUnit* interstitial = nullptr;
    Tessivar::Ads::OpenAdUnit* open = nullptr;
    Tessivar::Ads::BannerAdUnit* banner = nullptr;
};

} // namespace AdsTests
