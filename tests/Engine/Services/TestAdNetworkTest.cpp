// The desktop ad network through the frame loop: initialisation on its own thread, loads that
// take time and fail as a network does, full-screen test ads that take every touch and run
// their events in a vendor's order, banners at the adaptive height, and focus changes as app
// states.
#include "Engine/Services/Desktop/TestAdNetwork.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/Desktop/TestAdScreen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"
#include "Support/ServiceTestFolder.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::AdError;
using Engine::AdFormat;
using Engine::TestAdNetwork;

// The screen's parts in their plainest form: what the network's screen shows and where the
// pointer lands, without the game's look.
Engine::TestAdScreen::Parts PlainScreen(Engine::Object* root) {
    Engine::TestAdScreen::Parts parts;
    auto* banner = Engine::Object::Create("Banner", root);
    banner->AddComponent<Engine::Image>();
    parts.banner = banner;
    auto* full = Engine::Object::Create("FullScreenAd", root);
    full->Transform().Stretch();
    full->AddComponent<Engine::Image>();
    parts.fullScreen = full;
    // Both buttons are created under the full-screen object, so they vanish with it and are found
    // by paths such as "FullScreenAd/Close". The banner is its sibling and can therefore show
    // without a full-screen ad.
    auto button = [full](const char* name, Engine::Vector2 at) {
        auto* object = Engine::Object::Create(name, full);
        object->Transform().anchoredPosition = at;
        object->AddComponent<Engine::Image>();
        return object->AddComponent<Engine::Button>();
    };
    parts.close = button("Close", {400, 800});
    parts.learnMore = button("LearnMore", {0, -700});
    return parts;
}

// Shared setup for the network tests: a plain ad screen, a fake device, a frame loop and a network
// that fills its loads. Time moves only when a test steps the runtime, so a test decides exactly
// how far a load or countdown has come. The runtime is declared before the UI system built on it,
// and so is destroyed after it.
struct TestAdNetworkTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    TestAdNetwork* network = nullptr;

    TestAdNetworkTest() {
        // The template is set before the network is installed and before any ad screen is looked
        // up, so the tests find the parts made by PlainScreen.
        Engine::TestAdScreen::SetTemplate(PlainScreen);
        runtime.SetScreenSize({1080, 1920});
        network = &TestSupport::InstallFillingTestAdNetwork(0.5, 0.05);
    }
    // The template belongs to the class and not to one screen, so it would otherwise carry over
    // into later tests.
    ~TestAdNetworkTest() override { Engine::TestAdScreen::SetTemplate({}); }

    // Steps whole frames until the time is covered; 0.25 s at 0.1 s a frame takes three. The small
    // tolerance absorbs rounding: ten additions of 0.1 give slightly less than 1, which without it
    // would cause an eleventh frame.
    void Frames(double seconds, double frame = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += frame)
            runtime.Step(frame);
    }

    // The outcome of one load. The flag tells a load that is still running from one that has
    // answered, as both pointer and error are empty until then.
    struct Answer {
        std::shared_ptr<Engine::FullScreenAd> ad;
        std::optional<AdError> error;
        bool arrived = false;
    };
    // Returns at once with an answer that is filled in during a later frame. The callback shares
    // ownership of it, so a late answer still has somewhere to go after the caller has let go.
    std::shared_ptr<Answer> Load(AdFormat format, const std::string& id = "unit-id") {
        auto answer = std::make_shared<Answer>();
        network->Load(
            format, id,
            [answer](std::shared_ptr<Engine::FullScreenAd> ad, std::optional<AdError> error) {
                *answer = {std::move(ad), std::move(error), true};
            });
        return answer;
    }
    std::shared_ptr<Engine::FullScreenAd> Loaded(AdFormat format) {
        auto answer = Load(format);
        // Six frames of 0.1 s carry the load past its 0.5 s. The check below is an EXPECT because
        // ASSERT can only be used in functions that return void.
        Frames(0.6);
        EXPECT_TRUE(answer->ad) << "the load fills";
        return answer->ad;
    }
    // Every event of the ad, by name, in the order it came.
    static std::shared_ptr<std::vector<std::string>> Record(Engine::FullScreenAd& ad) {
        // The handlers share ownership of the list, so it lives as long as either the ad or the
        // test needs it. Call this before Show, or the first events may be missed.
        auto seen = std::make_shared<std::vector<std::string>>();
        ad.FullScreenContentOpened.Add([seen] { seen->push_back("opened"); });
        ad.ImpressionRecorded.Add([seen] { seen->push_back("impression"); });
        ad.Paid.Add(
            [seen](const Engine::AdValue& v) { seen->push_back("paid " + v.currencyCode); });
        ad.Clicked.Add([seen] { seen->push_back("clicked"); });
        ad.FullScreenContentClosed.Add([seen] { seen->push_back("closed"); });
        ad.FullScreenContentFailed.Add(
            [seen](const AdError& e) { seen->push_back("failed " + std::to_string(e.code)); });
        return seen;
    }
    // Gives null while no ad screen exists in the scene; the path is relative to the screen's own
    // object.
    Engine::Object* ScreenPart(const char* path) {
        auto* screen = Engine::Scene::Find<Engine::TestAdScreen>();
        return screen ? screen->GetObject()->Find(path) : nullptr;
    }
    Engine::Vector2 CentreOf(Engine::Object* object) {
        auto corners = object->Transform().WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the
        // rectangle.
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Press and release are queued together and handled in one frame. That frame also moves any
    // running ad on by 0.1 s, which counts when a test adds up seconds.
    void Tap(Engine::Vector2 at) {
        ui.Events().QueuePointerDown(at);
        ui.Events().QueuePointerUp(at);
        runtime.Step(0.1);
    }
};

TEST_F(TestAdNetworkTest, InitialisationCallsBackOnAnotherThreadAndHandsOverToTheMainThread) {
    std::thread::id callbackThread;
    std::vector<std::string> steps;
    // The callback writes to locals from another thread. This holds because the test waits for
    // initialisation before reading them, and because the list is only touched by the job, which
    // runs on the main thread inside Step.
    network->Initialize([&](const Engine::InitializationStatus& status) {
        callbackThread = std::this_thread::get_id();
        EXPECT_FALSE(status.adapterReady.empty());
        network->RunOnMainThread([&] { steps.push_back("main-thread job"); });
    });
    ASSERT_TRUE(network->WaitForInitialization());
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(network->InitializationThread(), callbackThread);
    EXPECT_TRUE(steps.empty()) << "the job waits for the next frame";
    runtime.Step(0.1);
    EXPECT_EQ(steps, std::vector<std::string>{"main-thread job"});
}

TEST_F(TestAdNetworkTest, LoadsAnswerAfterTheirTimeWithAnAdOrAnErrorCode) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string id;
        std::optional<int> expected; // none: an ad
    };
    // The order matters. The loop undoes only a dropped network and an offline device, so the case
    // that changes the behaviour for good has to stay last.
    const std::vector<Case> cases = {
        {"a good network fills", [] {}, "unit-id", std::nullopt},
        {"a planned no fill", [&] { network->FailNextLoad(AdFormat::Rewarded); }, "unit-id",
         AdError::NoFill},
        {"a planned network error",
         [&] { network->FailNextLoad(AdFormat::Rewarded, AdError::NetworkError); }, "unit-id",
         AdError::NetworkError},
        {"an empty ad unit id", [] {}, "", AdError::InvalidRequest},
        {"the ad servers unreachable", [&] { network->DropNetwork(); }, "unit-id",
         AdError::NetworkError},
        {"the device offline", [&] { device.SetNetworkReachable(false); }, "unit-id",
         AdError::NetworkError},
        {"no fill at all",
         [&] {
             // Equal minimum and maximum make the load time exactly 0.5 s, and with both rates at
             // zero the only possible outcome is no fill.
             network->SetBehaviour({.minLoadSeconds = 0.5,
                                    .maxLoadSeconds = 0.5,
                                    .fillRate = 0,
                                    .networkErrorRate = 0});
         },
         "unit-id", AdError::NoFill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        auto answer = Load(AdFormat::Rewarded, c.id);
        // After one frame a fill must still be pending, while an error may come sooner and is not
        // checked yet. Five more frames make 0.6 s, enough for both kinds.
        runtime.Step(0.1);
        if (!c.expected) {
            EXPECT_FALSE(answer->arrived) << "a fill takes its load time";
            Frames(0.5);
        } else {
            Frames(0.5);
        }
        ASSERT_TRUE(answer->arrived);
        if (c.expected) {
            ASSERT_TRUE(answer->error);
            EXPECT_EQ(answer->error->code, *c.expected);
            EXPECT_FALSE(answer->error->GetMessage().empty());
            EXPECT_FALSE(answer->ad);
        } else {
            EXPECT_FALSE(answer->error);
            ASSERT_TRUE(answer->ad);
            EXPECT_TRUE(answer->ad->CanShowAd());
        }
        // Restores the connection after every case, whether or not that case cut it, so that the
        // next one starts online.
        network->DropNetwork(false);
        device.SetNetworkReachable(true);
    }
    // Refused loads are recorded too, one request for each case. Index 3 is the case with the
    // empty id, and the size is asserted first so that the index is valid.
    ASSERT_EQ(network->LoadRequests().size(), cases.size());
    EXPECT_EQ(network->LoadRequests()[3].adUnitId, "");
}

TEST_F(TestAdNetworkTest, ARewardedAdRunsItsEventsInOrderAndRewardsOnlyWhenTheCountdownIsOver) {
    auto ad = Loaded(AdFormat::Rewarded);
    auto seen = Record(*ad);
    int rewards = 0;
    // The reward goes into the same list as the ad's events, which lets the final comparison prove
    // that it came before the close.
    ad->Show([&](const Engine::AdReward&) {
        ++rewards;
        seen->push_back("reward");
    });
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    Frames(0.3);
    EXPECT_EQ(*seen, (std::vector<std::string>{"opened", "impression", "paid USD"}));
    ASSERT_TRUE(ScreenPart("FullScreenAd"));
    EXPECT_TRUE(ScreenPart("FullScreenAd")->ActiveInHierarchy());
    EXPECT_FALSE(ScreenPart("FullScreenAd/Close")->ActiveSelf()) << "no close button at first";

    // This brings the ad to 5.3 s, when closing is allowed but the reward is not yet earned.
    Frames(5);
    ASSERT_TRUE(network->ShowingAd());
    EXPECT_TRUE(network->ShowingAd()->canClose);
    EXPECT_TRUE(ScreenPart("FullScreenAd/Close")->ActiveSelf());
    Frames(9.5);
    EXPECT_EQ(rewards, 0) << "14.8 s into a 15 s ad";
    // The total is now 0.3 + 5 + 9.5 + 0.4 = 15.2 s, just past the end of the countdown.
    Frames(0.4);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(network->ShowingAd()) << "the player closes it";
    Tap(CentreOf(ScreenPart("FullScreenAd/Close")));
    runtime.Step(0.1);
    EXPECT_EQ(*seen,
              (std::vector<std::string>{"opened", "impression", "paid USD", "reward", "closed"}));
    EXPECT_FALSE(ScreenPart("FullScreenAd")->ActiveSelf());
    EXPECT_EQ(rewards, 1);
}

TEST_F(TestAdNetworkTest, AnAdClosedBeforeItsEndEarnsNothingAndAnInterstitialCannotBeClosedEarly) {
    auto rewarded = Loaded(AdFormat::Rewarded);
    int rewards = 0;
    rewarded->Show([&](const Engine::AdReward&) { ++rewards; });
    // Six seconds is late enough for a rewarded ad to be closed, yet well short of the 15 s that
    // earn the reward.
    Frames(6);
    network->CloseAd(false);
    Frames(1);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_EQ(rewards, 0);

    auto interstitial = Loaded(AdFormat::Interstitial);
    auto seen = Record(*interstitial);
    interstitial->Show();
    Frames(3);
    network->CloseAd(false);
    EXPECT_TRUE(network->ShowingAd()) << "an interstitial closes only after its countdown";
    // 3 + 2.1 = 5.1 s have passed, so the same call that was refused above now closes the ad.
    Frames(2.1);
    network->CloseAd(false);
    runtime.Step(0.1);
    EXPECT_EQ(seen->back(), "closed");
}

TEST_F(TestAdNetworkTest, TheGameBelowTakesNoTouchWhileAnAdShows) {
    auto* canvas = Engine::Object::Create("Game");
    canvas->AddComponent<Engine::Canvas>();
    auto* buttonObject = Engine::Object::Create("Play", canvas);
    // The button fills the whole canvas, so any touch that got past the ad would count as a click
    // wherever it landed.
    buttonObject->Transform().Stretch();
    buttonObject->AddComponent<Engine::Image>();
    auto* button = buttonObject->AddComponent<Engine::Button>();
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });

    auto ad = Loaded(AdFormat::AppOpen);
    auto seen = Record(*ad);
    ad->Show();
    Frames(0.3);
    Tap({540, 960}); // on the ad's picture
    Tap({540, 1900});
    EXPECT_EQ(clicks, 0);
    Tap(CentreOf(ScreenPart("FullScreenAd/LearnMore")));
    EXPECT_EQ(seen->back(), "clicked");
    network->FinishAd();
    Frames(0.2);
    // The same point that gave no click during the ad now gives one, which shows that the ad held
    // the touches back and the button was not simply missed.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "after the ad the game takes touches again";
}

TEST_F(TestAdNetworkTest, ShowsThatCannotHappenFailWithTheirCode) {
    auto first = Loaded(AdFormat::Interstitial);
    auto second = Loaded(AdFormat::Interstitial);
    auto seenFirst = Record(*first);
    auto seenSecond = Record(*second);

    // Both ads are loaded already; the planned failure is used up by the first show, so the second
    // ad can open normally.
    network->FailNextShow(AdFormat::Interstitial);
    first->Show();
    runtime.Step(0.1);
    EXPECT_EQ(*seenFirst, std::vector<std::string>{"failed 0"});
    EXPECT_FALSE(network->ShowingAd());

    second->Show();
    // The third ad loads while the second is on screen: loading is allowed then, and only showing
    // is refused.
    auto third = Loaded(AdFormat::Rewarded);
    auto seenThird = Record(*third);
    third->Show();
    runtime.Step(0.1);
    EXPECT_EQ(*seenThird,
              std::vector<std::string>{"failed " + std::to_string(AdError::AnotherAdShowing)});
    network->FinishAd();
    runtime.Step(0.1);
    EXPECT_EQ(seenSecond->back(), "closed");
    // The second ad has been shown and closed, so showing it again fails. Only the last entry is
    // compared, because its list still holds the events of the first showing.
    second->Show();
    runtime.Step(0.1);
    EXPECT_EQ(seenSecond->back(), "failed " + std::to_string(AdError::AdAlreadyUsed));

    auto fourth = Loaded(AdFormat::Rewarded);
    auto seenFourth = Record(*fourth);
    // The ad is loaded while the app still has focus. The loss of focus is only queued here and
    // needs a frame to take effect before Show is called.
    ui.Events().QueueFocusChange(false);
    runtime.Step(0.1);
    fourth->Show();
    runtime.Step(0.1);
    EXPECT_EQ(*seenFourth,
              std::vector<std::string>{"failed " + std::to_string(AdError::AppNotInForeground)});
}

TEST_F(TestAdNetworkTest, BannersAreHiddenUntilShownAndSitAtTheBottomAtTheAdaptiveHeight) {
    struct Case {
        Engine::Vector2 screen;
        float dpi;
        Engine::AdSize expected;
    };
    // The width is pixels * 160 / dpi, rounded down: 1080 * 160 / 420 = 411.4 gives 411, and 540 *
    // 160 / 96 gives 900. The heights agree with 50/320 of the width held between 50 and 90: 411
    // gives 64, 900 stops at 90 and 160 is raised to 50.
    for (const Case& c : {Case{{1080, 1920}, 420, {411, 64}}, Case{{540, 960}, 96, {900, 90}},
                          Case{{720, 1280}, 320, {360, 56}}, Case{{480, 800}, 480, {160, 50}}}) {
        runtime.SetScreenSize(c.screen);
        device.dpi = c.dpi;
        auto size = network->PortraitAnchoredAdaptiveBannerSize(Engine::AdSize::k_fullWidth);
        EXPECT_EQ(size.width, c.expected.width) << c.screen.x << " px at " << c.dpi << " dpi";
        EXPECT_EQ(size.height, c.expected.height) << c.screen.x << " px at " << c.dpi << " dpi";
    }

    // The loop leaves the screen at 480 x 800 and 480 dpi, so the size is set again for the
    // placement checks, now with a bottom inset of 60 pixels.
    runtime.SetScreenSize({1080, 1920});
    device.dpi = 420;
    device.SimulateSafeAreaInsets({.bottom = 60});
    auto banner = network->CreateBannerView(
        "banner-id", network->PortraitAnchoredAdaptiveBannerSize(Engine::AdSize::k_fullWidth),
        Engine::AdPosition::Bottom);
    int loaded = 0, paid = 0;
    banner->Loaded.Add([&] { ++loaded; });
    banner->Paid.Add([&](const Engine::AdValue&) { ++paid; });
    banner->LoadAd();
    // Long enough for the load to finish, which shows that a loaded banner stays hidden until Show
    // is called.
    Frames(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(network->BannerOnScreen());
    EXPECT_FALSE(ScreenPart("Banner")->ActiveSelf());

    banner->Show();
    Frames(0.3);
    ASSERT_TRUE(network->BannerOnScreen());
    EXPECT_EQ(paid, 1) << "paid once it was seen";
    // Corners run bottom left, top left, top right. The height is 64 * 420 / 160 = 168 pixels, so
    // the banner reaches from 60 to 228. Its width is the full 1080 pixels and not the 1078.9 that
    // 411 dp would give.
    auto corners = ScreenPart("Banner")->Transform().WorldCorners();
    EXPECT_NEAR(corners[0].y, 60, 0.5) << "above the unsafe bottom border";
    EXPECT_NEAR(corners[1].y - corners[0].y, 64 * 420 / 160.0f, 0.5) << "64 dp in pixels";
    EXPECT_NEAR(corners[2].x - corners[0].x, 1080, 0.5);

    banner->Hide();
    runtime.Step(0.1);
    EXPECT_FALSE(ScreenPart("Banner")->ActiveSelf());
    // No frame runs between these two calls, so Destroy must win over a Show that has just been
    // asked for.
    banner->Show();
    banner->Destroy();
    runtime.Step(0.1);
    EXPECT_FALSE(network->BannerOnScreen());
}

TEST_F(TestAdNetworkTest, LeavingTheAppAndComingBackAreItsBackgroundAndForegroundStates) {
    network->Initialize({});
    std::vector<Engine::AppState> states;
    network->AppStateChanged.Add([&](Engine::AppState s) { states.push_back(s); });
    // Each focus change gets a frame of its own. Comparing the whole list also rules out a
    // repeated state or an extra one reported at the start.
    ui.Events().QueueFocusChange(false);
    runtime.Step(0.1);
    ui.Events().QueueFocusChange(true);
    runtime.Step(0.1);
    EXPECT_EQ(states, (std::vector<Engine::AppState>{Engine::AppState::Background,
                                                     Engine::AppState::Foreground}));
}

} // namespace
