// The app-open unit on the player's return and the banner unit, through the frame loop: the
// hang-out time, the shared delay, the banner hidden under an app-open ad, and the waits after
// failed loads.
#include "AdsFixture.h"

namespace AdsTests {
namespace {

using OpenAndBannerAdUnitTest = AdsFixture;

bool AppOpenShowing(const Engine::TestAdNetwork& network) {
    auto showing = network.ShowingAd();
    return showing && showing->format == AdFormat::AppOpen;
}

TEST_F(OpenAndBannerAdUnitTest, ComingBackShowsAnAppOpenAdOnlyAfterTheHangoutTime) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::AppOpen);
    Frames(1);

    LeaveFor(2.9); // 3 s away in all
    Frames(2);
    EXPECT_FALSE(AppOpenShowing(*network));
    EXPECT_TRUE(overlay.empty());

    LeaveFor(5.9); // 6 s away
    EXPECT_EQ(overlay, std::vector<bool>{true});
    Frames(0.8);
    EXPECT_FALSE(AppOpenShowing(*network)) << "one second under the loading overlay first";
    Frames(0.4);
    EXPECT_TRUE(AppOpenShowing(*network));
    EXPECT_TRUE(delay->IsDelaying()) << "an app-open ad on screen holds other ads back";

    network->FinishAd();
    runtime.Step(k_frame);
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    // The next ad loads 5 s later, but the interval of 30 s (of the clock, time away included)
    // holds it back.
    Frames(20);
    LeaveFor(5.9);
    Frames(2);
    EXPECT_FALSE(AppOpenShowing(*network));
    Frames(10);
    LeaveFor(5.9);
    Frames(2);
    EXPECT_TRUE(AppOpenShowing(*network));
}

TEST_F(OpenAndBannerAdUnitTest, NoAppOpenAdWhileTheSharedDelayRuns) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::AppOpen);
    UntilLoaded(AdFormat::Rewarded);

    rewarded->ShowAd({}, {});
    Frames(1.5);
    network->FinishAd();
    Frames(10);
    LeaveFor(20); // the delay counts the app's frames only
    Frames(2);
    EXPECT_FALSE(AppOpenShowing(*network));

    Frames(6);
    delay->SetDelayAdsInSeconds(15); // what an outside link sets on its way out
    LeaveFor(60);
    Frames(2);
    EXPECT_FALSE(AppOpenShowing(*network));

    Frames(14);
    LeaveFor(6);
    Frames(2);
    EXPECT_TRUE(AppOpenShowing(*network));
}

TEST_F(OpenAndBannerAdUnitTest, TheBannerIsHiddenUnderAnAppOpenAdAndBackAfterItOnlyIfAskedFor) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::AppOpen);
    EXPECT_FALSE(network->BannerOnScreen()) << "loaded, but nobody asked for it";

    // Not asked for: it stays hidden after an app-open ad.
    LeaveFor(6);
    Frames(1.2);
    ASSERT_TRUE(AppOpenShowing(*network));
    network->FinishAd();
    runtime.Step(k_frame);
    EXPECT_FALSE(network->BannerOnScreen());

    banner->ShowBanner();
    runtime.Step(k_frame);
    EXPECT_TRUE(network->BannerOnScreen());
    Frames(31);
    LeaveFor(6);
    Frames(1.2);
    ASSERT_TRUE(AppOpenShowing(*network));
    EXPECT_FALSE(network->BannerOnScreen());
    network->FinishAd();
    runtime.Step(k_frame);
    EXPECT_TRUE(network->BannerOnScreen());
}

TEST_F(OpenAndBannerAdUnitTest, AnAppOpenAdThatFailsToShowDoesNotBlockTheNextOne) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::AppOpen);
    banner->ShowBanner();
    network->FailNextShow(AdFormat::AppOpen);
    LeaveFor(6);
    Frames(1.2);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    EXPECT_TRUE(network->BannerOnScreen()) << "allowed again";
    const auto loads = RequestTimes(AdFormat::AppOpen).size();
    Frames(20.6);
    EXPECT_EQ(RequestTimes(AdFormat::AppOpen).size(), loads + 1) << "a new load 20 s later";
    LeaveFor(6);
    Frames(1.2);
    EXPECT_TRUE(AppOpenShowing(*network));
}

TEST_F(OpenAndBannerAdUnitTest, FailedBannerLoadsWaitTenSecondsMoreEachTimeUntilOneLoads) {
    BuildAdsObject();
    for (int i = 0; i < 5; ++i)
        network->FailNextLoad(AdFormat::Banner);
    network->FillNextLoad(AdFormat::Banner);
    network->FailNextLoad(AdFormat::Banner);
    StartAds();
    banner->ShowBanner(); // asked for at once: the banner comes once one loads
    Frames(10 + 20 + 30 + 40 + 50 + 7 * 0.5 + 1);
    auto requests = RequestTimes(AdFormat::Banner);
    ASSERT_GE(requests.size(), 6u);
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(requests[i] - requests[i - 1] - k_loadSeconds, 10.0 * i, 0.21)
            << "after failure " << i;
    EXPECT_TRUE(network->BannerOnScreen()) << "the sixth load filled";

    // A loaded banner resets the count: the next failure waits 10 s again.
    banner->RequestBanner();
    Frames(0.6);
    EXPECT_FALSE(network->BannerOnScreen());
    Frames(10);
    EXPECT_EQ(RequestTimes(AdFormat::Banner).size(), 8u);
    Frames(0.6);
    EXPECT_TRUE(network->BannerOnScreen());
}

} // namespace
} // namespace AdsTests
