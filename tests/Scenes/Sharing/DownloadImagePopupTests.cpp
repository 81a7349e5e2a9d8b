// Saving a level's picture from the preview, through the frame loop: for coins (enough, exactly
// enough, too few, a save that fails), for a rewarded video (ready or not), with the toast of
// each outcome, and coins charged only for a saved picture.
#include "Scenes/Sharing/DownloadImagePopupTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/UI/Label.h"
#include "Game/Coins/Wallet.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/LoadingAnim.h"
#include "Game/Shell/Toast.h"
#include "Scenes/Levels/PreviewImagePopupTemplate.h"
#include "Scenes/Shell/LoadingAnimTemplate.h"
#include "Scenes/Shell/ToastTemplate.h"
#include "Support/FakePhotoGallery.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

#include <optional>

using namespace Halvane::Quillory;

namespace {

// Plays the saving of a level's picture from start to end against a fake gallery, a test ad
// network and a test device. The fixture opens the preview of a solved level and presses its save
// button, so a test begins with the download popup already open. The coin test runs a table of
// cases and compares gallery, balance, events and toast after each; the video test follows an ad
// from loading to its end. Saving waits behind the loading overlay, so frames have to be stepped
// before a result is read.
int s_coinEvents = 0;
void CountCoinEvent(int) {
    ++s_coinEvents;
}

class DownloadImagePopupTest : public SceneTests::SceneFixture {
protected:
    DownloadImagePopupTest() {
        SaveSystem::UnloadApp();
        QuestionManager::Clear();
        // The base class has already reset the services, and the members below have since
        // installed the test device, network and gallery, so the ads manager is created with them
        // in place.
        Tessivar::Ads::AdsManagerTemplate::Create()
            ->GetComponent<Tessivar::Ads::RewardedAdUnit>()
            ->SetDelayFirstRequestCall(0);
        preview = PreviewImagePopupTemplate::Create(canvasObject);
        popup = DownloadImagePopupTemplate::Create(canvasObject);
        ToastTemplate::Create(canvasObject);
        LoadingAnimTemplate::Create(canvasObject);
        WaitForLanguages();
        EXPECT_TRUE(network->WaitForInitialization());
        const LevelAsset& level = (*QuestionManager::GetQuestions("en-kjv", "love"))[0];
        picture = Engine::Texture::Load(std::string(QUILLORY_ASSET_DIR) + "/" +
                                        level.LevelInfo.GetImageRelativePath());
        EXPECT_TRUE(picture);
        // Through the preview of a solved level, as the player gets there.
        preview->Open({picture, level, true}, {});
        Run(0.9);
        Press(preview->GetObject()->Find("Panel/Card/Body/Content/Options/Save"));
        Run(0.9);
    }
    ~DownloadImagePopupTest() override {
        SaveSystem::UnloadApp();
        QuestionManager::Clear();
    }
    void Coins(int coins) {
        SaveSystem::LoadApp().Coin = coins;
        // Written to storage as well, because the coin test reloads the save after each case.
        // Without this, the failing save could read back 0, left by the case before it, instead of
        // 100.
        SaveSystem::Save(SaveSystem::LoadApp());
    }
    // Frames of 1/10 s: the save waits a second behind the loading overlay.
    void Wait(double seconds) {
        // Sums of 0.1 drift in binary, so take the seconds as a lower bound: nine additions stay
        // just under 0.9 and Wait(0.9) steps ten frames, while Run(0.9) rounds and steps nine.
        for (double t = 0; t < seconds; t += 0.1)
            runtime.Step(0.1);
    }
    std::string ToastText() const {
        return Toast::Current()->GetComponentInChildren<Engine::Label>()->Text();
    }
    bool Open(const DownloadImagePopup* p) const { return p->GetObject()->ActiveSelf(); }
    // A part of the popup's card, by its name in the template.
    template <class T = Engine::Object> T* Card(const char* path) const {
        Engine::Object* found =
            popup->GetObject()->Find(std::string("Panel/Card/Body/Content/") + path);
        // Decided at compile time, because both returns would otherwise have to compile for every
        // T, and an Object pointer does not convert to a component type.
        if constexpr (std::is_same_v<T, Engine::Object>)
            return found;
        else
            return found->GetComponent<T>();
    }

    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    Engine::TestAdNetwork* network = &TestSupport::InstallFillingTestAdNetwork(0.2, 0.01);
    TestSupport::FakePhotoGallery& gallery = TestSupport::FakePhotoGallery::Install();
    PreviewImagePopup* preview = nullptr;
    DownloadImagePopup* popup = nullptr;
    std::shared_ptr<Engine::Texture> picture;
};

TEST_F(DownloadImagePopupTest, ForCoinsOnlyASavedPictureIsCharged) {
    SavePng("download-popup");
    ASSERT_TRUE(Open(popup)) << "the preview's save button opens the offer";
    // The price that the table below rests on: 100 coins leave 60, 40 leave 0, and 39 are one
    // short.
    EXPECT_EQ(Card<Engine::Label>("UseCoin/Face/Label")->Text(), "40");
    EXPECT_EQ(Card<Engine::RawImage>("Picture")->GetTexture(), picture);

    struct Case {
        const char* name;
        int coins;
        bool saveFails;
        int coinsAfter;
        std::size_t saved;
        std::string toast;
    };
    // Keep "too few" last: the check on the preview after the loop belongs to that case.
    const Case cases[] = {
        {"enough", 100, false, 60, 1, Toast::String_ImageSavedToDevice()},
        {"exactly enough", 40, false, 0, 1, Toast::String_ImageSavedToDevice()},
        {"the save fails", 100, true, 100, 0, Toast::String_ErrorWhenSavingImageToDevice()},
        {"too few", 39, false, 39, 0, Toast::String_NotEnoughCoin()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coins(c.coins);
        gallery.saved.clear();
        gallery.saveFails = c.saveFails;
        s_coinEvents = 0;
        auto counting = Wallet::Changed.Subscribe(CountCoinEvent);
        // The first case finds the popup open from the fixture. Each attempt closes it, so the
        // later cases open it directly, without the preview.
        if (!Open(popup)) {
            popup->Open({picture, "lamb"}, {});
            Wait(0.9);
        }
        Press(Card("UseCoin"));
        // With enough coins the second press falls into the wait behind the overlay, and must
        // neither save nor charge again: 100 has to end at 60, not 20. The case with 39 coins
        // skips this part.
        if (c.coins >= 40) {
            EXPECT_TRUE(LoadingAnim::Instance()->GetObject()->ActiveSelf()) << "behind the overlay";
            Press(Card("UseCoin")); // a second press meanwhile does nothing
        }
        Wait(1.5);
        EXPECT_FALSE(LoadingAnim::Instance()->GetObject()->ActiveSelf());
        EXPECT_EQ(gallery.saved.size(), c.saved);
        EXPECT_EQ(SaveSystem::LoadApp().Coin, c.coinsAfter);
        EXPECT_EQ(s_coinEvents, c.coinsAfter != c.coins ? 1 : 0);
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_FALSE(Open(popup)) << "closed after every attempt";
        // Drops the copy in memory, so the next LoadApp has to read the stored balance.
        SaveSystem::UnloadApp();
        EXPECT_EQ(SaveSystem::LoadApp().Coin, c.coinsAfter) << "as stored";
    }
    EXPECT_FALSE(preview->GetObject()->ActiveSelf()) << "coins short: the preview closed too";
}

TEST_F(DownloadImagePopupTest, ForAVideoThePictureIsSavedFirstAndNothingCharged) {
    Coins(100);
    auto* rewarded = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    // Bounded at 100 frames, so an ad that never loads ends in the fatal check below and not in an
    // endless loop.
    for (int i = 0; i < 100 && !rewarded->IsAdAvailable(); ++i)
        Wait(0.1);
    ASSERT_TRUE(rewarded->IsAdAvailable());

    Press(Card("WatchAd"));
    EXPECT_FALSE(Card<Engine::Button>("WatchAd")->Interactable())
        << "locked until the video is over";
    EXPECT_FALSE(Card<Engine::Button>("UseCoin")->Interactable());
    Wait(1.5);
    ASSERT_EQ(gallery.saved.size(), 1u) << "saved before the video";
    for (int i = 0; i < 100 && !network->ShowingAd(); ++i)
        Wait(0.1);
    ASSERT_TRUE(network->ShowingAd());
    network->FinishAd();
    // This loop can also end by using up its 50 frames, so the button is checked once more below.
    for (int i = 0; i < 50 && !Card<Engine::Button>("WatchAd")->Interactable(); ++i)
        Wait(0.1);
    EXPECT_EQ(ToastText(), Toast::String_ImageSavedToDevice());
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 100);
    EXPECT_TRUE(Card<Engine::Button>("WatchAd")->Interactable())
        << "unlocked once the video is over";

    // No video ready: the loading toast, nothing saved.
    network->SetBehaviour({.initializationSeconds = 0.01, .fillRate = 0, .networkErrorRate = 0});
    Wait(0.5);
    // The ad loaded earlier has been shown, and a fill rate of 0 brings no new one. With an ad
    // still available the press below would not reach the loading toast.
    ASSERT_FALSE(rewarded->IsAdAvailable());
    gallery.saved.clear();
    popup->Open({picture, "lamb"}, {});
    Wait(0.9);
    Press(Card("WatchAd"));
    Wait(1.5);
    EXPECT_EQ(ToastText(), Toast::String_RewardAdLoading());
    EXPECT_TRUE(gallery.saved.empty());
}

} // namespace
