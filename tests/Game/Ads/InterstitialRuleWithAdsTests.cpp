// The interstitial rule after solved levels on the real interstitial unit and the desktop test
// ad network: an ad due too soon after the previous one stays owed, and is shown after the next
// solved level once the unit's interval is over.
#include "Game/Ads/GameplaceInterstitialAdPlacement.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/UISystem.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

struct InterstitialRuleWithAdsTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    Engine::TestAdNetwork& network = TestSupport::InstallFillingTestAdNetwork(0.5);
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    GameplaceInterstitialAdPlacement* placement = nullptr;

    InterstitialRuleWithAdsTest() {
        SaveSystem::UnloadApp();
        Tessivar::Ads::AdsManagerTemplate::Create();
        placement =
            Engine::Object::Create("View")->AddComponent<GameplaceInterstitialAdPlacement>();
    }
    ~InterstitialRuleWithAdsTest() override { SaveSystem::UnloadApp(); }

    void Frames(double seconds) {
        for (int i = 0, n = int(seconds / 0.1 + 0.5); i < n; ++i)
            runtime.Step(0.1);
    }
    // A solved level leaving this many first solves: whether an interstitial showed before the
    // flow went on (the player watches it to its end).
    bool Solve(int firstSolves) {
        SaveSystem::LoadApp().TotalSolvedCount = firstSolves;
        bool wentOn = false, shown = false;
        placement->TryShowAdIfAvailable([&] { wentOn = true; });
        Frames(2);
        if (network.ShowingAd()) {
            shown = true;
            network.FinishAd();
            Frames(0.2);
        }
        EXPECT_TRUE(wentOn) << "after " << firstSolves << " first solves";
        return shown;
    }
};

TEST_F(InterstitialRuleWithAdsTest, AnAdDueTooSoonAfterTheLastStaysOwedUntilTheIntervalIsOver) {
    ASSERT_TRUE(network.WaitForInitialization());
    Frames(11); // the first interstitial loads 10 s after the ads start
    EXPECT_TRUE(Solve(7));
    EXPECT_FALSE(Solve(8)) << "nothing due";
    EXPECT_FALSE(Solve(9)) << "due, but 20 s have not passed since the last one";
    EXPECT_TRUE(placement->ShouldShowAd()) << "owed";
    Frames(20);
    EXPECT_TRUE(Solve(9)) << "a replay pays the debt";
    EXPECT_FALSE(placement->ShouldShowAd());
}

} // namespace
