// The coin store as the player meets it: opened from the main menu, its watch-ad button on its
// loading face until an ad is ready, the question popup, a rewarded test ad watched to its end
// and the coins arriving; the parting offer on the way out, and nothing credited for an ad
// closed early.
#include "Scenes/Coins/StoreViewTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/Core/Scene.h"
#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/UI/Label.h"
#include "Game/Coins/CoinAnim.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Coins/CoinAnimTemplate.h"
#include "Scenes/Coins/WatchAdsPopupTemplate.h"
#include "Scenes/Shell/MainMenuTemplate.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;

namespace {

class StoreTest : public SceneTests::SceneFixture {
protected:
    StoreTest() {
        SaveSystem::UnloadApp();
        TestSupport::TestDevice::Install();
        network = &TestSupport::InstallFillingTestAdNetwork(0.5);
    }
    ~StoreTest() override { SaveSystem::UnloadApp(); }

    // The menu, the store, the popup and the coin shower as the game scene holds them; the
    // rewarded unit asks for its first ad after firstAd seconds.
    void Build(float firstAd) {
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        menu = MainMenuTemplate::Create(canvasObject);
        store = StoreViewTemplate::Create(canvasObject);
        popup = WatchAdsPopupTemplate::Create(canvasObject);
        CoinAnimTemplate::Create(canvasObject, &Find("Content/TopBar/CoinBar")->Transform());
        Tessivar::Ads::AdsManagerTemplate::Create();
        rewarded = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
        rewarded->SetDelayFirstRequestCall(firstAd);
        ASSERT_TRUE(network->WaitForInitialization());
        WaitForLanguages();
        Wait(0.5);
    }
    // Frames of a quarter second: the waits of the ads are long and every frame is drawn.
    void Wait(double seconds) {
        for (int i = 0, n = int(std::ceil(seconds / 0.25 - 1e-6)); i < n; ++i)
            runtime.Step(0.25);
    }
    Engine::Object* Find(const char* path) const {
        Engine::Object* found = store->GetObject()->Find(path);
        EXPECT_TRUE(found) << path;
        return found;
    }
    std::string TextOf(const char* path) const {
        return Find(path)->GetComponent<Engine::Label>()->Text();
    }
    void OpenStore() {
        Press(menu->GetObject()->Find("MenuButtons/Store"));
        Wait(0.5);
    }
    Engine::Object* WatchButton() const { return Find("Content/OfferCard/WatchAdButton"); }
    bool ShowsReadyFace() const {
        return WatchButton()->Find("Face/Ready")->ActiveSelf() &&
               !WatchButton()->Find("Loading")->ActiveSelf();
    }
    // The watch button of the popup that asks first.
    Engine::Button* PopupWatchButton() const {
        return popup->GetObject()
            ->Find("Panel/Card/Body/Content/WatchButton")
            ->GetComponent<Engine::Button>();
    }
    int Coins() const { return SaveSystem::LoadApp().Coin; }

    Engine::TestAdNetwork* network = nullptr;
    MainMenuView* menu = nullptr;
    StoreView* store = nullptr;
    WatchAdsPopup* popup = nullptr;
    Tessivar::Ads::RewardedAdUnit* rewarded = nullptr;
};

} // namespace

TEST_F(StoreTest, WatchingARewardedAdToItsEndCreditsTheStoresCoinsOnce) {
    Build(2);
    OpenStore();
    EXPECT_TRUE(store->GetObject()->ActiveSelf());
    EXPECT_TRUE(store->Interactable());
    EXPECT_FALSE(ShowsReadyFace()) << "no ad yet";
    EXPECT_FALSE(WatchButton()->GetComponent<Engine::Button>()->IsInteractable());
    SavePng("store-loading");
    Press(WatchButton());
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());

    Wait(2.6); // the ad loads, and the button sees it within a second
    EXPECT_TRUE(ShowsReadyFace());
    EXPECT_EQ(TextOf("Content/OfferCard/WatchAdButton/Face/Ready/Reward/Amount"), "+30");
    EXPECT_EQ(TextOf("Content/Title"), "Coin store");
    SavePng("store");

    Press(WatchButton());
    Wait(1);
    EXPECT_TRUE(popup->GetObject()->ActiveSelf());
    EXPECT_EQ(popup->GetObject()
                  ->Find("Panel/Card/Body/Content/Ask")
                  ->GetComponent<Engine::Label>()
                  ->Text(),
              "Watch a video to get 30 coins?");
    SavePng("watch-ads-popup");

    const int before = Coins();
    Press(PopupWatchButton()->GetObject());
    EXPECT_FALSE(PopupWatchButton()->IsInteractable()) << "locked while the ad runs";
    Wait(1.2);
    ASSERT_TRUE(network->ShowingAd());
    Wait(3);
    SavePng("rewarded-test-ad");
    network->FinishAd();
    Wait(0.5);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(TextOf("Content/TopBar/CoinBar/CoinBar/Flash/Change"), "+30");
    Wait(1);
    SavePng("store-coin-shower");
    Wait(2.6);
    EXPECT_EQ(Coins(), before + 30) << "once";
    EXPECT_FALSE(popup->GetObject()->ActiveSelf()) << "the popup closed with the reward";
    EXPECT_FALSE(CoinAnim::Instance()->GetObject()->ActiveSelf());
    EXPECT_EQ(TextOf("Content/TopBar/CoinBar/CoinBar/Pill/Amount"), std::to_string(before + 30));
}

TEST_F(StoreTest, LeavingWithoutAnAdReadyJustClosesTheStore) {
    Build(100);
    OpenStore();
    Press(Find("Content/TopBar/Corner/Close"));
    Wait(0.5);
    EXPECT_FALSE(store->GetObject()->ActiveSelf());
    EXPECT_FALSE(popup->GetObject()->ActiveSelf()) << "no ad, no offer";
}

TEST_F(StoreTest, ThePartingOfferAsksForTheStoresRewardAndAnEarlyCloseCreditsNothing) {
    Build(0.5);
    Wait(1);
    OpenStore();
    Press(Find("Content/TopBar/Corner/Close"));
    Wait(1);
    EXPECT_FALSE(store->GetObject()->ActiveSelf());
    ASSERT_TRUE(popup->GetObject()->ActiveSelf()) << "the parting offer";
    EXPECT_EQ(popup->RewardCoin(), 30);

    const int before = Coins();
    Press(PopupWatchButton()->GetObject());
    Wait(1.2);
    ASSERT_TRUE(network->ShowingAd());
    Wait(6);
    network->CloseAd(); // before the countdown is over
    Wait(0.5);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(popup->GetObject()->ActiveSelf()) << "the popup stays";
    EXPECT_TRUE(PopupWatchButton()->IsInteractable()) << "and its button works again";
}
