// The test ad network's look: a rewarded test ad over the game, marked and counting down, its
// close button only once it may be pressed and then closing it; the white banner strip at the
// bottom.
#include "Scenes/Ads/TestAdScreenTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/Core/Scene.h"
#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/UI/Label.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;

namespace {

// Drives the test ad network through the frame loop and reads the result back from the drawn
// pixels and the screen's labels. The constructor installs the screen's template before the
// network, and each test then loads an ad, shows it and steps time with Wait. Part looks up a
// piece of the one ad screen in the scene, and reports the path if it is not there. The template
// is static state, so the destructor resets it.
class TestAdScreenTest : public SceneTests::SceneFixture {
protected:
    TestAdScreenTest() {
        TestAdScreenTemplate::Install();
        TestSupport::TestDevice::Install().dpi = 420;
        network = &TestSupport::InstallFillingTestAdNetwork(0.2);
    }
    ~TestAdScreenTest() override { Engine::TestAdScreen::SetTemplate({}); }

    void Wait(double seconds) {
        for (int i = 0, n = int(std::ceil(seconds / 0.25 - 1e-6)); i < n; ++i)
            runtime.Step(0.25);
    }
    Engine::Object* Part(const char* path) const {
        auto* screen = Engine::Scene::Find<Engine::TestAdScreen>();
        Engine::Object* found = screen ? screen->GetObject()->Find(path) : nullptr;
        EXPECT_TRUE(found) << path;
        return found;
    }

    Engine::TestAdNetwork* network = nullptr;
};

} // namespace

TEST_F(TestAdScreenTest, ARewardedTestAdIsMarkedCountsDownAndClosesOnlyWhenItMay) {
    WaitForLanguages();
    std::shared_ptr<Engine::FullScreenAd> ad;
    // Loading finishes in a later frame: the callback hands over the ad while Wait runs, and the
    // local pointer keeps it alive until the test ends.
    network->Load(Engine::AdFormat::Rewarded, "unit",
                  [&](std::shared_ptr<Engine::FullScreenAd> loaded, auto) { ad = loaded; });
    Wait(0.5);
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->Show([&](const Engine::AdReward&) { ++rewards; });
    Wait(2);
    SavePng("test-ad-rewarded");
    EXPECT_TRUE(Near(PixelAt({20, 960}), Palette::AdStage)) << "the dark stage, not the game";
    EXPECT_TRUE(
        Near(PixelAt(Centre(Part("FullScreenAd/Badge")) + Engine::Vector2{-80, 0}), Palette::Coin));
    EXPECT_EQ(Part("FullScreenAd/Badge/Text")->GetComponent<Engine::Label>()->Text(), "Test ad");
    // The ad lasts 15 seconds and two have passed since Show, which leaves 13.
    EXPECT_EQ(Part("FullScreenAd/Corner/Countdown/Seconds")->GetComponent<Engine::Label>()->Text(),
              "13");
    EXPECT_FALSE(Part("FullScreenAd/Corner/Close")->ActiveSelf());

    // Six seconds have now run since Show. The button was still hidden at two, so it must appear
    // somewhere between the two checks.
    Wait(4);
    ASSERT_TRUE(Part("FullScreenAd/Corner/Close")->ActiveSelf());
    EXPECT_FALSE(Part("FullScreenAd/Corner/Countdown")->ActiveSelf());
    SavePng("test-ad-closable");
    Press(Part("FullScreenAd/Corner/Close"));
    Wait(0.25);
    EXPECT_FALSE(network->ShowingAd());
    EXPECT_FALSE(Part("FullScreenAd")->ActiveSelf());
    // Closing early earns nothing; the reward callback must not have run.
    EXPECT_EQ(rewards, 0) << "closed after 6 of 15 seconds";
}

TEST_F(TestAdScreenTest, TheBannerIsAWhiteStripAtTheBottomAtItsAdaptiveHeight) {
    WaitForLanguages();
    // At 420 dpi one dp is 420 / 160 = 2.625 px, so the full width is 1080 / 2.625 = 411 dp and a
    // height of 64 dp is 168 px.
    auto banner = network->CreateBannerView(
        "unit", network->PortraitAnchoredAdaptiveBannerSize(Engine::AdSize::k_fullWidth),
        Engine::AdPosition::Bottom);
    banner->LoadAd();
    banner->Show();
    Wait(0.5);
    SavePng("test-ad-banner");
    // 1080 px at 420 dpi: 411 × 64 dp, 168 px high.
    EXPECT_EQ(Part("Banner/Text")->GetComponent<Engine::Label>()->Text(),
              "Quillory test banner  411 × 64");
    // Pixel rows count from the bottom. Rows 160 and 175 lie on either side of the strip's top
    // edge at 168, so a banner of the wrong height fails one of the two checks.
    EXPECT_TRUE(Near(PixelAt({540, 160}), Palette::Light));
    EXPECT_TRUE(Near(PixelAt({540, 175}), Palette::BackgroundBottom, 0.1f)) << "the game above";
}
