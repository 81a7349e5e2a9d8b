/*
 * Checks when the placement asks for an interstitial after a solved level and that the caller's
 * callback runs exactly once either way. The tests set TotalSolvedCount in the shared app save,
 * call TryShowAdIfAvailable, and count requests and callbacks. Two of them replace
 * showInterstitial with a function that answers at once, so no frames are stepped; the last leaves
 * it as created.
 */
#include "Game/Ads/GameplaceInterstitialAdPlacement.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Halvane::Quillory;

namespace {

struct InterstitialRuleTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    GameplaceInterstitialAdPlacement* placement = nullptr;
    bool adAvailable = true;
    int asked = 0;

    InterstitialRuleTest() {
        // The app save is reached through static calls and outlives a fixture, so it is unloaded
        // before and after each test to keep one test's counts and debts out of the next.
        SaveSystem::UnloadApp();
        placement =
            Engine::Object::Create("View")->AddComponent<GameplaceInterstitialAdPlacement>();
        // Stands in for the ads layer: it counts the request and reports adAvailable as the
        // outcome before returning.
        placement->showInterstitial = [this](auto onContinue) {
            ++asked;
            onContinue(adAvailable);
        };
    }
    ~InterstitialRuleTest() override { SaveSystem::UnloadApp(); }
};

} // namespace

// The steps share one placement and one save, so their order matters. At 7 an ad is due but
// unavailable, which leaves a debt; 8 is even, yet it asks because of that debt and pays it; the
// second 8 then asks for nothing.
TEST_F(InterstitialRuleTest, FromTheSeventhFirstSolveOddCountsAndUnpaidDebtsAskForAnAd) {
    struct Step {
        int firstSolves; // the count the solved level leaves (a replay leaves it unchanged)
        bool available;
        bool asks;
    } steps[] = {
        {1, true, false},  {2, true, false}, {3, true, false},
        {4, true, false},  {5, true, false}, {6, true, false}, // never in the first six
        {7, false, true},                                      // due, but none could be shown
        {8, true, true},                                       // the debt: asked again, and shown
        {8, true, false},                                      // a replay with nothing due
        {9, false, true},                                      // due again, not shown
        {9, true, true},                                       // the replay pays the debt
        {10, true, false}, {11, true, true},
    };
    for (const Step& step : steps) {
        SaveSystem::LoadApp().TotalSolvedCount = step.firstSolves;
        adAvailable = step.available;
        asked = 0;
        int callbacks = 0;
        placement->TryShowAdIfAvailable([&] { ++callbacks; });
        EXPECT_EQ(asked, step.asks ? 1 : 0) << "after " << step.firstSolves << " first solves";
        EXPECT_EQ(callbacks, 1) << "after " << step.firstSolves << " first solves";
    }
}

TEST_F(InterstitialRuleTest, TheCallbackRunsOnceWhateverTheAdsLayerReportsAndItsErrorsStayThere) {
    SaveSystem::LoadApp().TotalSolvedCount = 7;
    // Reports success twice, to show that a repeated answer does not run the callback again.
    placement->showInterstitial = [](auto onContinue) {
        onContinue(true);
        onContinue(true);
    };
    Engine::LogCapture log;
    int callbacks = 0;
    placement->TryShowAdIfAvailable([&] {
        ++callbacks;
        throw std::runtime_error("reward view broke");
    });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "reward view broke"), 1);
    // The ad was reported as shown, so nothing is owed at 7 even though the callback threw.
    EXPECT_FALSE(placement->ShouldShowAd());
}

TEST(InterstitialPlacementWithoutAds, CallsBackAtOnce) {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    SaveSystem::UnloadApp();
    SaveSystem::LoadApp().TotalSolvedCount = 7;
    auto* placement =
        Engine::Object::Create("View")->AddComponent<GameplaceInterstitialAdPlacement>();
    int callbacks = 0;
    placement->TryShowAdIfAvailable([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(placement->ShouldShowAd()); // still due: no ad was shown
    SaveSystem::UnloadApp();
}
