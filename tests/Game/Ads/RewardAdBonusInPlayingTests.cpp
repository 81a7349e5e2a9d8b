// The in-play bonus through the frame loop, on the desktop test ad network: who is offered it
// and when, once per level, and coins only for a watched ad.
#include "Game/Ads/RewardAdBonusInPlaying.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"
#include "Game/Board/GameplaceState.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Halvane::Quillory;

namespace {

// Runs the bonus against the test ad network. Members are built in declaration order, so the
// device and network are installed before the runtime and before the constructor creates the ads
// manager. A test calls Start, LoadLevel and MakeBonus, the last either before or after the level
// loads.
struct BonusTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    Engine::TestAdNetwork& network = TestSupport::InstallFillingTestAdNetwork(0.5);
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    GameplaceEventsHandler* events = nullptr;
    RewardAdBonusInPlaying* bonus = nullptr;
    RewardAdBonusInPlaying::Parts parts; // what MakeBonus handed it
    Tessivar::Ads::RewardedAdUnit* rewarded = nullptr;

    BonusTest() {
        SaveSystem::UnloadApp();
        runtime.SetScreenSize({1080, 1920});
        Tessivar::Ads::AdsManagerTemplate::Create();
        // The unit is fetched only after Create has set up the ads, and kept so that Start can set
        // its first request delay.
        rewarded = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
        events = Engine::Object::Create("Controller")->AddComponent<GameplaceEventsHandler>();
    }
    ~BonusTest() override { SaveSystem::UnloadApp(); }

    // The player's first solves, and when the first rewarded ad is ready (none: never).
    void Start(int solvedLevels, std::optional<double> adReadyAt) {
        SaveSystem::LoadApp().TotalSolvedCount = solvedLevels;
        // Works back from the wanted time to the request: 0.5 is the value the network was
        // installed with and 0.1 the step below, so ready at 25.5 means a delay of 24.9. With no
        // time given, the delay of 1e6 outlasts every test.
        rewarded->SetDelayFirstRequestCall(adReadyAt ? float(*adReadyAt - 0.5 - 0.1) : 1e6f);
        ASSERT_TRUE(network.WaitForInitialization());
        runtime.Step(0.1);
    }
    // The panel's parts in their plainest form, as its template hands them over.
    void MakeBonus() {
        Engine::ConstructionBatch batch;
        auto* canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* root = Engine::Object::Create("Bonus", canvas);
        auto* panel = Engine::Object::Create("Panel", root);
        panel->Transform().Stretch();
        auto button = [panel](const char* name, Engine::Vector2 at) {
            auto* object = Engine::Object::Create(name, panel);
            object->Transform().anchoredPosition = at;
            object->AddComponent<Engine::Image>();
            return object->AddComponent<Engine::Button>();
        };
        // Kept in the fixture as well as handed over, so tests can press the buttons and read the
        // panel, fade and coin text directly.
        parts = RewardAdBonusInPlaying::Parts{
            .eventsHandler = events,
            .watchAdButton = button("Watch", {-200, 0}),
            .cancelAdButton = button("Close", {200, 0}),
            .coinBonus = Engine::Object::Create("Amount", panel)->AddComponent<Engine::Label>(),
            .panel = panel,
            .fade = panel->AddComponent<Engine::CanvasGroup>()};
        bonus = root->AddComponent<RewardAdBonusInPlaying>(parts);
    }
    void LoadLevel() {
        // An empty level and board are enough here, since the tests need only the event that a
        // game was loaded.
        events->RaiseGameLoaded(std::make_shared<GameplaceState>(
            LevelAsset{}, Tessivar::Utils::Array2D<LetterComponent*>(),
            std::vector<Engine::Color>{}));
    }
    void Frames(double seconds) {
        // Adding 0.5 rounds to the nearest step count: 0.6 / 0.1 falls just under 6 in floating
        // point and would otherwise be cut to 5 steps.
        for (int i = 0, n = int(seconds / 0.1 + 0.5); i < n; ++i)
            runtime.Step(0.1);
    }
    bool Offered() const { return parts.panel->ActiveSelf(); }
    // Seconds after now until the offer opens, none within the limit.
    std::optional<double> OfferAfter(double limit) {
        const double start = Engine::Time::time;
        // Looks before stepping, so an offer already open gives 0, and one opened by the very last
        // step is not reported.
        for (double t = 0; t < limit; t += 0.1) {
            if (Offered())
                return Engine::Time::time - start;
            runtime.Step(0.1);
        }
        return std::nullopt;
    }
    void Press(Engine::Button* button) {
        auto corners = button->Transform().WorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the button's centre. Press and
        // release are queued at that same point and handled by the one step that follows.
        const auto centre = (corners[0] + corners[2]) * 0.5f;
        ui.Events().QueuePointerDown(centre);
        ui.Events().QueuePointerUp(centre);
        runtime.Step(0.1);
    }
    int Coins() const { return SaveSystem::LoadApp().Coin; }
};

// The two times have different origins: the ad's counts from the start of the ads, the offer's
// from the level's load.
struct OfferCase {
    const char* what;
    int solved;
    std::optional<double> adReadyAt; // from the start
    std::optional<double> offeredAt; // from the level's load
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.what;
}

struct OfferTest : BonusTest, ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, OfferedOnlyAfterMoreThanFiveSolvesTenSecondsInAndWithAnAdReady) {
    const OfferCase& c = GetParam();
    MakeBonus();
    Start(c.solved, c.adReadyAt);
    LoadLevel();
    EXPECT_FALSE(Offered());
    auto offered = OfferAfter(40);
    // Compares presence first: past the return below both optionals hold a value and can be
    // dereferenced.
    ASSERT_EQ(offered.has_value(), c.offeredAt.has_value());
    if (!offered)
        return;
    // The tolerance is a step and a half, as the opening can only be noticed at 0.1 s steps.
    EXPECT_NEAR(*offered, *c.offeredAt, 0.15);
    EXPECT_EQ(parts.coinBonus->Text(), "+45");
    EXPECT_FALSE(parts.fade->interactable) << "while it opens";
    Frames(0.6);
    EXPECT_TRUE(parts.fade->interactable);
    EXPECT_NEAR(bonus->Transform().localScale.x, 1, 1e-4);
    EXPECT_NEAR(parts.fade->alpha, 1, 1e-4);
}

// Five and six solves sit on either side of the limit with the same ad time, so only the count
// differs. An ad ready at 25.5 is offered at 28, not the moment it arrives.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferTest,
    ::testing::Values(OfferCase{"five solved levels", 5, 2, std::nullopt},
                      OfferCase{"six, an ad ready", 6, 2, 10},
                      OfferCase{"six, the ad ready at 25 s: the next check", 6, 25.5, 28},
                      OfferCase{"six, never an ad", 6, std::nullopt, std::nullopt}));

// The win comes at 8 s, before the offer's 10 s mark, and the 20 s search then runs well past that
// mark. The later searches stop at 11 s, just long enough for an offer at 10.
TEST_F(BonusTest, WinningFirstEndsTheWaitAndAClosedOfferComesBackOnlyWithTheNextLevel) {
    MakeBonus();
    Start(6, 2);
    LoadLevel();
    Frames(8);
    events->RaiseVictory();
    EXPECT_FALSE(OfferAfter(20)) << "won after 8 s";

    LoadLevel();
    ASSERT_TRUE(OfferAfter(11));
    Frames(0.6);
    Press(parts.cancelAdButton.Get());
    Frames(0.6);
    EXPECT_FALSE(Offered()) << "declined";
    EXPECT_FALSE(OfferAfter(20)) << "once per level";

    LoadLevel();
    EXPECT_TRUE(OfferAfter(11)) << "the next level starts over";
}

TEST_F(BonusTest, AWatchedAdCreditsTheBonusOnceAndAnAdClosedEarlyNothing) {
    MakeBonus();
    Start(6, 2);
    LoadLevel();
    ASSERT_TRUE(OfferAfter(11));
    Frames(0.6);
    // Later checks are relative to this balance, so they do not depend on what a new save starts
    // with.
    const int before = Coins();

    Press(parts.watchAdButton.Get());
    EXPECT_FALSE(parts.fade->interactable) << "locked while the ad runs";
    Frames(1.2);
    ASSERT_TRUE(network.ShowingAd());
    Frames(6);
    // Ends the first ad with CloseAd, which must leave the coins alone; the second round ends with
    // FinishAd and must add 45, the amount the panel shows.
    network.CloseAd();
    Frames(0.7);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Offered()) << "the ad is over: the panel closed";

    LoadLevel();
    ASSERT_TRUE(OfferAfter(11));
    Frames(0.6);
    Press(parts.watchAdButton.Get());
    Frames(1.2);
    network.FinishAd();
    Frames(0.7);
    EXPECT_EQ(Coins(), before + 45);
    EXPECT_FALSE(Offered());
    // Leaves time for a second credit to turn up before the balance is read again.
    Frames(5);
    EXPECT_EQ(Coins(), before + 45) << "once";
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(BonusTest, ATapWithoutAnAdDoesNothingAndALateListenerStillSeesTheLevel) {
    Start(6, 2);
    LoadLevel();
    MakeBonus(); // wakes after the level was loaded, as on the puzzle view's first opening
    ASSERT_TRUE(OfferAfter(11));
    Frames(0.6);
    // Cut off only once the offer is open, because opening needs a ready ad; the press then finds
    // none to show.
    device.SetNetworkReachable(false);
    Press(parts.watchAdButton.Get());
    Frames(2);
    EXPECT_FALSE(network.ShowingAd());
    EXPECT_TRUE(Offered()) << "the panel stays";
    EXPECT_TRUE(parts.fade->interactable) << "still usable";
}

} // namespace
