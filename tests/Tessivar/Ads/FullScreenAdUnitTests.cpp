// The rewarded and the interstitial unit through the frame loop: retry waits after failures,
// the next load after a close, rewards only when earned, the one continuation slot, callers'
// errors, and the interstitial's interval and shared delay.
#include "AdsFixture.h"

#include <stdexcept>

namespace AdsTests {
namespace {

using FullScreenAdUnitTest = AdsFixture;

// Gaps between successive loads, less the time each load took to answer.
std::vector<double> RetryWaits(const std::vector<double>& requests) {
    // Requests at 20.1 and 45.6 give 45.6 - 20.1 - 0.5 = 25. The result is one shorter than the
    // input, and empty for fewer than two requests.
    std::vector<double> waits;
    for (std::size_t i = 1; i < requests.size(); ++i)
        waits.push_back(requests[i] - requests[i - 1] - AdsFixture::k_loadSeconds);
    return waits;
}

void ExpectWaits(const std::vector<double>& actual, const std::vector<double>& expected) {
    // More waits than expected are allowed, as a unit may go on loading after the part under test.
    ASSERT_GE(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.21) << "wait after failure " << i + 1;
}

TEST_F(FullScreenAdUnitTest, FailedLoadsWaitLongerEachTimeUpToTheCap) {
    // In both rows the wait is the first-load delay plus 5 s per failure in a row, up to a cap:
    // rewarded 20 + 5 = 25 and at most 70, interstitial 10 + 5 = 15 and at most 60. The eleventh
    // entry shows that the cap holds.
    struct Case {
        AdFormat format;
        double firstLoad;
        std::vector<double> waits; // after failures 1, 2, 3, … 11
    };
    const Case cases[] = {
        {AdFormat::Rewarded, 20, {25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 70}},
        {AdFormat::Interstitial, 10, {15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 60}},
    };
    BuildAdsObject();
    // Twelve failures make eleven waits. The two errors alternate, so both have to lengthen the
    // wait alike.
    for (const Case& c : cases)
        for (int i = 0; i < 12; ++i)
            network->FailNextLoad(c.format,
                                  i % 2 ? Engine::AdError::NoFill : Engine::AdError::NetworkError);
    StartAds();
    // The rewarded unit's whole course: first delay, twelve loads of 0.5 s, its eleven waits and 1
    // s to spare, 572 s in all. The interstitial's waits are shorter and fit inside, which is why
    // it may make more than twelve requests.
    Frames(20 + 12 * 0.5 + 25 + 30 + 35 + 40 + 45 + 50 + 55 + 60 + 65 + 70 + 70 + 1);
    for (const Case& c : cases) {
        auto requests = RequestTimes(c.format);
        ASSERT_GE(requests.size(), 12u);
        EXPECT_NEAR(requests[0], c.firstLoad + k_frame, 0.11);
        ExpectWaits(RetryWaits(requests), c.waits);
    }
}

TEST_F(FullScreenAdUnitTest,
       OnlyAClosedAdResetsTheFailureCountAndTheNextLoadFollowsFiveSecondsAfter) {
    BuildAdsObject();
    for (int i = 0; i < 3; ++i)
        network->FailNextLoad(AdFormat::Rewarded);
    StartAds();
    // The sum covers three failures and their waits; of the last 4 s, the four loads take 2.
    Frames(20 + 25 + 30 + 35 + 4);
    ASSERT_TRUE(rewarded->IsAdAvailable()) << "the fourth load filled";

    // A show that fails counts as the fourth failure in a row: the fill did not reset it.
    network->FailNextShow(AdFormat::Rewarded);
    bool continued = false;
    // The continuation has to run although the show fails, or the game would wait for it forever.
    rewarded->ShowAd({}, [&] { continued = true; });
    Frames(1.5);
    EXPECT_TRUE(continued);
    const double failedShow = Engine::Time::time;
    Frames(41);
    auto requests = RequestTimes(AdFormat::Rewarded);
    ASSERT_EQ(requests.size(), 5u);
    // Fourth failure in a row: 20 + 4 * 5 = 40 s. The time was noted up to about half a second
    // after the show failed, hence the wide tolerance.
    EXPECT_NEAR(requests[4] - failedShow, 40, 1.5);

    // A watched ad resets it; the next load is asked for 5 s after the close.
    UntilLoaded(AdFormat::Rewarded);
    rewarded->ShowAd({}, {});
    Frames(1.5);
    // Planned before the ad closes, so that it hits the load that follows the close.
    network->FailNextLoad(AdFormat::Rewarded);
    network->FinishAd();
    runtime.Step(k_frame);
    const double closed = Engine::Time::time;
    Frames(5 + 0.5 + 25 + 1);
    requests = RequestTimes(AdFormat::Rewarded);
    // Five requests so far, the one after the close and its retry. A retry after 25 s means that
    // the failure is counted as the first.
    ASSERT_EQ(requests.size(), 7u);
    EXPECT_NEAR(requests[5] - closed, 5, 0.21);
    EXPECT_NEAR(requests[6] - requests[5] - k_loadSeconds, 25, 0.21) << "counted from 0 again";
}

TEST_F(FullScreenAdUnitTest, WaitsCountGameTime) {
    BuildAdsObject();
    network->FailNextLoad(AdFormat::Rewarded);
    StartAds();
    Engine::Time::timeScale = 0.5f;
    // At half speed 92 s of frames make 46 s of game time, just enough for the retry at about
    // 45.35.
    Frames(2 * (20 + 0.5 + 25) + 1);
    Engine::Time::timeScale = 1;
    auto requests = RequestTimes(AdFormat::Rewarded);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NEAR(requests[0], 20 + k_frame, 0.01);
    // The load itself takes real time: 0.5 s, that is 0.25 s of game time.
    EXPECT_NEAR(requests[1] - requests[0], 25.25, 0.11);
}

TEST_F(FullScreenAdUnitTest, TheRewardRunsOnlyWhenEarnedAndTheContinuationOnceEveryTime) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::Rewarded);
    int rewards = 0, continuations = 0;
    auto onReward = [&] { ++rewards; };
    auto onContinue = [&] { ++continuations; };

    rewarded->ShowAd(onReward, onContinue);
    EXPECT_EQ(overlay, std::vector<bool>{true}) << "the overlay covers the wait before the show";
    // Nine frames end before the one-second wait is over, three more pass it.
    Frames(0.9);
    EXPECT_FALSE(network->ShowingAd()) << "the show follows after one second";
    Frames(0.3);
    ASSERT_TRUE(network->ShowingAd());
    Frames(10);
    // Ten seconds are too few to earn the reward, yet the continuation must still run and the
    // overlay must go.
    network->CloseAd(); // closed before the end of its countdown
    runtime.Step(k_frame);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));

    UntilLoaded(AdFormat::Rewarded);
    rewarded->ShowAd(onReward, onContinue);
    Frames(1.2);
    // Earning the reward and closing the ad are separate moments: the reward comes while the ad is
    // open, the continuation with the close.
    Frames(15.2);
    EXPECT_EQ(rewards, 1) << "the countdown is over";
    EXPECT_EQ(continuations, 1) << "the ad is still open";
    network->CloseAd();
    runtime.Step(k_frame);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(continuations, 2);

    // No network: the continuation at once, no show, no reward.
    UntilLoaded(AdFormat::Rewarded);
    device.SetNetworkReachable(false);
    rewarded->ShowAd(onReward, onContinue);
    // Checked before a frame runs: the continuation is called within ShowAd itself.
    EXPECT_EQ(continuations, 3);
    Frames(2);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAdUnitTest, AContinuationReplacedByASecondShowNeverRuns) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::Rewarded);
    std::vector<std::string> calls;
    rewarded->ShowAd([&] { calls.push_back("reward 1"); }, [&] { calls.push_back("continue 1"); });
    // Called while the first show still waits out its second, so the new continuation takes the
    // place of the old one.
    rewarded->ShowAd([&] { calls.push_back("reward 2"); }, [&] { calls.push_back("continue 2"); });
    Frames(1.5);
    ASSERT_TRUE(network->ShowingAd());
    network->FinishAd();
    Frames(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "continue 1"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "continue 2"), 1);
    // Together with the counts above this leaves exactly one reward call; which of the two it is
    // stays open here.
    EXPECT_EQ(calls.size(), 2u) << "one reward, one continuation";
}

TEST_F(FullScreenAdUnitTest, ACallbackThatThrowsIsLoggedAndTheUnitGoesOn) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::Rewarded);
    // Both callbacks throw, so the second entry in the log shows that a failing reward does not
    // keep the continuation from running.
    rewarded->ShowAd([] { throw std::runtime_error("reward failed"); },
                     [] { throw std::runtime_error("continuation failed"); });
    Frames(1.5);
    network->FinishAd();
    Frames(1);
    auto errors = log.Entries(Engine::LogLevel::Exception);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].message.find("reward failed"), std::string::npos);
    EXPECT_NE(errors[1].message.find("continuation failed"), std::string::npos);
    for (const auto& error : errors)
        EXPECT_EQ(error.contextName, "Ads") << "caught by the unit, not left to the SDK";
    EXPECT_EQ(overlay.back(), false);

    int rewards = 0;
    // A complete second round shows that the exceptions left no state behind that blocks the next
    // show.
    UntilLoaded(AdFormat::Rewarded);
    rewarded->ShowAd([&] { ++rewards; }, {});
    Frames(1.5);
    network->FinishAd();
    Frames(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(FullScreenAdUnitTest, AnInterstitialWaitsForItsIntervalAndForTheSharedDelay) {
    BuildAdsObject();
    StartAds();
    std::vector<bool> answers;
    // Unlike the rewarded unit's continuation, this one is told whether an ad was shown.
    auto onContinue = [&](bool shown) { answers.push_back(shown); };

    UntilLoaded(AdFormat::Interstitial);
    interstitial->ShowAd(onContinue);
    Frames(1.4);
    EXPECT_FALSE(network->ShowingAd()) << "the show follows after 1.5 s";
    Frames(0.2);
    ASSERT_TRUE(network->ShowingAd());
    network->FinishAd();
    runtime.Step(k_frame);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // The next one loads 5 s later, but shows only 20 s after the close and after the shared
    // delay of 15 s.
    Frames(6);
    EXPECT_TRUE(interstitial->CheckInterval() == false);
    // By now the next ad has loaded, asked for 5 s after the close and filled at 5.5 s, so what
    // refuses the show is the waiting time. The refusal is answered at once, with false.
    interstitial->ShowAd(onContinue);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(interstitial->IsAdAvailable());
    // 6 + 14.1 = 20.1 s after the close, just past the interval of 20 s.
    Frames(14.1);
    EXPECT_TRUE(interstitial->IsAdAvailable());

    // A rewarded ad closed just now holds it back for 15 s.
    UntilLoaded(AdFormat::Rewarded);
    rewarded->ShowAd({}, {});
    Frames(1.5);
    network->FinishAd();
    // 14.5 s is still inside the shared delay of 15 s; the 0.6 s further down carry it to 15.1 s.
    Frames(14.5);
    EXPECT_FALSE(interstitial->IsAdAvailable());
    interstitial->ShowAd(onContinue);
    EXPECT_EQ(answers.back(), false);
    Frames(0.6);
    EXPECT_TRUE(interstitial->IsAdAvailable());

    network->FailNextShow(AdFormat::Interstitial);
    interstitial->ShowAd(onContinue);
    Frames(2);
    // One true for the ad shown, then a false each for the interval, the shared delay and the
    // failed show.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));
}

TEST_F(FullScreenAdUnitTest, TheIntervalAloneHoldsTheNextInterstitialBackFor20Seconds) {
    BuildAdsObject();
    StartAds();
    UntilLoaded(AdFormat::Interstitial);
    interstitial->ShowAd({});
    Frames(1.6);
    ASSERT_TRUE(network->ShowingAd());
    network->FinishAd();
    runtime.Step(k_frame);
    // Without the shared delay only the interval is left; the next ad is loaded long before.
    delay->SetDelayAdsInSeconds(0);
    Frames(19.6);
    EXPECT_FALSE(delay->IsDelaying());
    EXPECT_FALSE(interstitial->CheckInterval());
    EXPECT_FALSE(interstitial->IsAdAvailable()) << "19.7 s after the close";
    Frames(0.5);
    EXPECT_TRUE(interstitial->CheckInterval());
    EXPECT_TRUE(interstitial->IsAdAvailable()) << "20.2 s after the close";
}

} // namespace
} // namespace AdsTests
