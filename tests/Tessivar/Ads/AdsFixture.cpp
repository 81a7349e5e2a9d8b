/*
 * Builds the ads object on the test network and drives it through frames for the tests derived
 * from it. Members are initialised in the order of their declaration: the folder resets the
 * services first, then the device and the network are installed, so neither is wiped by that
 * reset. Tests call BuildAdsObject before StartAds, since the unit pointers are null until then.
 */
#include "AdsFixture.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Support/TestAds.h"
#include "Tessivar/Ads/AdUtils.h"

#include <memory>

namespace AdsTests {

AdsFixture::AdsFixture() : network(&TestSupport::InstallFillingTestAdNetwork(k_loadSeconds, 0.01)) {
    runtime.SetScreenSize({1080, 1920});
    Tessivar::Ads::AdUtils::SetLoadingOverlay([this](bool active) { overlay.push_back(active); });
}

AdsFixture::~AdsFixture() {
    // The callback captures this fixture, so it must not outlive it.
    Tessivar::Ads::AdUtils::SetLoadingOverlay({});
}

Engine::Object* AdsFixture::BuildAdsObject(bool forceTestAd, std::vector<std::string> testDevices) {
    Engine::ConstructionBatch batch;
    auto* object = Engine::Object::Create("Ads");
    // A second call points the members at the new object's components; a test that still needs the
    // earlier ones has to copy the pointers first.
    manager = object->AddComponent<Tessivar::Ads::AdsManager>();
    manager->SetForceTestAd(forceTestAd);
    manager->testDevices = std::move(testDevices);
    delay = object->AddComponent<Tessivar::Ads::AdDelayUpdater>();
    rewarded = object->AddComponent<Tessivar::Ads::RewardedAdUnit>();
    rewarded->adUnit_Android = "prod-rewarded";
    interstitial = object->AddComponent<Tessivar::Ads::InterstitialAdUnit>();
    interstitial->adUnit_Android = "prod-interstitial";
    open = object->AddComponent<Tessivar::Ads::OpenAdUnit>();
    open->adUnit_Android = "prod-open";
    banner = object->AddComponent<Tessivar::Ads::BannerAdUnit>();
    banner->adUnit_Android = "prod-banner";
    return object;
}

void AdsFixture::StartAds() {
    ASSERT_TRUE(network->WaitForInitialization());
    // The SDK's completion only hands the start over to the main thread; this frame carries it
    // out. A failed ASSERT leaves this method, not the test that called it.
    runtime.Step(k_frame);
}

void AdsFixture::Frames(double seconds, double frame) {
    // Rounds to the nearest count: 0.3 / 0.1 comes out just below 3 and would be cut to 2 without
    // the 0.5.
    const int count = int(seconds / frame + 0.5);
    for (int i = 0; i < count; ++i)
        runtime.Step(frame);
}

void AdsFixture::UntilLoaded(AdFormat format, double limit) {
    auto loaded = [&] {
        switch (format) {
        case AdFormat::Rewarded:
            return rewarded->IsAdAvailable();
        case AdFormat::Interstitial:
            return interstitial->IsAdAvailable();
        // Other formats, the banner among them, end up asking the app-open unit.
        default:
            return open->IsAdAvailable();
        }
    };
    // Looks before it steps, so an ad that is already available costs no frame.
    for (double t = 0; t < limit && !loaded(); t += k_frame)
        runtime.Step(k_frame);
    ASSERT_TRUE(loaded()) << "no ad within " << limit << " s";
}

std::vector<double> AdsFixture::RequestTimes(AdFormat format) const {
    std::vector<double> times;
    for (const auto& request : network->LoadRequests())
        if (request.format == format)
            times.push_back(request.gameTime);
    return times;
}

void AdsFixture::LeaveFor(double seconds) {
    ui.Events().QueueFocusChange(false);
    // The loss of focus gets a frame of its own, so it is handled before the clock jumps. Advance
    // moves the wall clock alone; game time grows by no more than the two frames.
    runtime.Step(k_frame);
    device.Advance(seconds);
    ui.Events().QueueFocusChange(true);
    runtime.Step(k_frame);
}

} // namespace AdsTests
