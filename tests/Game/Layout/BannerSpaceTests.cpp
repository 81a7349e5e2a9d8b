// The banner's room at the bottom of the layout: on phone and tablet screens the adaptive banner
// of the test network stays inside the room the layout keeps for it, so it never covers the
// content above.
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/Services/Desktop/TestAdScreen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Ads/BannerAdObject.h"
#include "Game/Layout/SafeAreaBottomLayoutBannerAdControl.h"
#include "Support/ServiceTestFolder.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/BannerAdUnit.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

// Both values matter: a banner's height depends on density, so equal pixel sizes can need
// different room.
struct Screen {
    Engine::Vector2 pixels;
    float dpi;
};

// The network's screen with its banner alone.
Engine::TestAdScreen::Parts BannerOnly(Engine::Object* root) {
    // The other parts stay unset, as this test measures nothing but the banner.
    Engine::TestAdScreen::Parts parts;
    parts.banner = Engine::Object::Create("Banner", root);
    return parts;
}

TEST(BannerSpaceTest, TheBannerFitsTheRoomKeptForItOnPhonesAndTablets) {
    Engine::TestAdScreen::SetTemplate(BannerOnly);
    // In density-independent units (pixels × 160 / dpi) the widths are 900, about 411, 432, 360
    // and about 931, so narrow phones and wide tablets are both covered.
    for (Screen screen :
         {Screen{{540, 960}, 96}, Screen{{1080, 1920}, 420}, Screen{{1080, 2400}, 400},
          Screen{{720, 1280}, 320}, Screen{{1536, 2048}, 264}}) {
        SCOPED_TRACE(std::to_string(int(screen.pixels.x)) + " px at " +
                     std::to_string(int(screen.dpi)) + " dpi");
        // Services, device and runtime are built anew for each screen. Locals are destroyed in
        // reverse order, so the UI goes before the runtime it was given, and both go before the
        // service folder.
        ServiceTests::ServiceTestFolder folder;
        auto& device = TestSupport::TestDevice::Install();
        device.dpi = screen.dpi;
        TestSupport::InstallFillingTestAdNetwork(0.2);
        Engine::Runtime runtime;
        Engine::UISystem ui(runtime);
        // The size is set before the objects are built, so their layout starts from this screen
        // and not from a default.
        runtime.SetScreenSize(screen.pixels);

        // Declared outside the batch because its corners are measured after the layout has run.
        Engine::RectTransform* content = nullptr;
        {
            Engine::ConstructionBatch batch;
            auto* ads = Engine::Object::Create("Ads");
            ads->AddComponent<Tessivar::Ads::AdsManager>();
            ads->AddComponent<Tessivar::Ads::AdDelayUpdater>();
            ads->AddComponent<Tessivar::Ads::BannerAdUnit>()->adUnit_Android = "banner";

            auto* canvas = Engine::Object::Create("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            canvas->Transform().Stretch();
            auto* layoutObject = Engine::Object::Create("SafeArea", canvas);
            layoutObject->Transform().Stretch();
            content = &Engine::Object::Create("Content", layoutObject)->Transform();
            // The content is the centre part, with an empty object below it as the bottom part. No
            // top part or banner placeholder is given, so the room must come from the layout
            // itself.
            auto* layout = layoutObject->AddComponent<SafeAreaLayout>(SafeAreaLayout::Parts{
                .topRect = {},
                .centerRect = content,
                .bottomRect = &Engine::Object::Create("Bottom", layoutObject)->Transform()});
            layoutObject->AddComponent<SafeAreaBottomLayoutBannerAdControl>(
                SafeAreaBottomLayoutBannerAdControl::Parts{.safeAreaLayout = layout,
                                                           .bannerAdSpacehold = {}});
            layoutObject->AddComponent<BannerAdObject>();
        }
        auto* network = Engine::TestAdNetwork::Installed();
        // The banner cannot be expected before the network is ready, so this wait comes before any
        // frame is stepped.
        ASSERT_TRUE(network->WaitForInitialization());
        // Half a second of simulated time in five frames, for the banner to load and the layout to
        // make room for it.
        for (int i = 0; i < 5; ++i)
            runtime.Step(0.1);

        ASSERT_TRUE(network->BannerOnScreen());
        auto* bannerObject =
            Engine::Scene::Find<Engine::TestAdScreen>()->GetObject()->Find("Banner");
        // Corner 1 is a top corner and corner 0 a bottom one, with y growing upwards, so the
        // banner's upper edge is compared with the content's lower edge.
        const float bannerTop = bannerObject->Transform().WorldCorners()[1].y;
        const float contentBottom = content->WorldCorners()[0].y;
        // A banner with no height at the screen's bottom would pass the next check without proving
        // anything.
        EXPECT_GT(bannerTop, 0);
        // Half a unit is allowed for rounding: with the content's bottom at 100, a banner top of
        // 100.5 passes and 101 fails.
        EXPECT_LE(bannerTop, contentBottom + 0.5f);
    }
    // The template is static and would otherwise carry over into later tests in the same process.
    Engine::TestAdScreen::SetTemplate({});
}

} // namespace
