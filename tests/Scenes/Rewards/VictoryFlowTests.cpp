// A real level solved on the board through the frame loop, then the reward view and the victory
// view as the game builds them, on the desktop test ad network: the plain and the tripled
// reward each credited once, the video closed early crediting nothing, the toasts of the triple
// button, the picture on the victory view and Next to the following level.
#include "Scenes/Rewards/RewardVictoryTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/UI/Label.h"
#include "Game/Accessibility/BackOnEscape.h"
#include "Game/Board/GameplaceView.h"
#include "Game/Coins/Wallet.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Coins/CoinAnimTemplate.h"
#include "Scenes/Coins/CoinBarTemplate.h"
#include "Scenes/Rewards/VictoryTemplate.h"
#include "Scenes/Sharing/RequestReviewPopupTemplate.h"
#include "Scenes/Shell/LoadingAnimTemplate.h"
#include "Scenes/Shell/MainMenuTemplate.h"
#include "Scenes/Shell/ToastTemplate.h"
#include "Support/TestAds.h"
#include "Support/TestDevice.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"
#include "Tessivar/Ads/RewardedAdUnit.h"
#include "Tessivar/ImageRequester/ImageRequester.h"

#include <chrono>
#include <thread>
#include <type_traits>

using namespace Halvane::Quillory;
using Engine::Vector2;

namespace {

class VictoryFlowTest : public SceneTests::SceneFixture {
protected:
    VictoryFlowTest() {
        SaveSystem::UnloadApp();
        CategoryManager::Clear();
        QuestionManager::Clear();
        Tessivar::Ads::AdsManagerTemplate::Create()
            ->GetComponent<Tessivar::Ads::RewardedAdUnit>()
            ->SetDelayFirstRequestCall(0);
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        MainMenuTemplate::Create(canvasObject);
        gameplace = GameplaceTemplate::Create(canvasObject);
        gameplace->Controller()->victoryRoute = RewardVictoryView::VictoryRoute();
        reward = RewardVictoryTemplate::Create(canvasObject);
        coinBar = CoinBarTemplate::Create(
            reward->GetObject()->Find(RewardVictoryTemplate::k_coinBarPlace));
        victory = VictoryTemplate::Create(canvasObject);
        review = RequestReviewPopupTemplate::Create(canvasObject);
        shower = CoinAnimTemplate::Create(canvasObject, nullptr);
        ToastTemplate::Create(canvasObject);
        LoadingAnimTemplate::Create(canvasObject);
        WaitForLanguages();
        EXPECT_TRUE(network->WaitForInitialization());
        Run(0.6);
    }
    ~VictoryFlowTest() override {
        Tessivar::ImageRequester::ImageRequester::Reset();
        SaveSystem::UnloadApp();
        CategoryManager::Clear();
        QuestionManager::Clear();
    }

    static const LevelAsset& Love(int index) {
        return (*QuestionManager::GetQuestions("en-kjv", "love"))[std::size_t(index)];
    }
    // Plays the level to its end on the board, then waits for the reward view to take touches;
    // afterLastWord runs on the frame the last word is found.
    void Solve(const LevelAsset& level, const std::function<void()>& afterLastWord = {}) {
        ViewManager::Instance()->SetData<GameplaceView>(level);
        ViewManager::Instance()->OpenWithNewStack<GameplaceView>();
        Until([&] { return Shown(gameplace); });
        auto cell = [&](Vector2Int p) {
            return gameplace->Controller()
                ->CurrentState()
                ->LettersArray(p.x, p.y)
                ->Transform()
                .Position();
        };
        for (const AnswerPosition& answer : level.LetterGrid.Answers) {
            ui.Events().QueuePointerDown(cell(answer.StartPosition()));
            runtime.Step(1 / 60.0);
            ui.Events().QueuePointerMove(cell(answer.LastPosition()));
            runtime.Step(1 / 60.0);
            ui.Events().QueuePointerUp(cell(answer.LastPosition()));
            runtime.Step(1 / 60.0);
        }
        if (afterLastWord)
            afterLastWord();
        Until([&] { return Shown(reward); });
    }
    ViewBase* Current() const { return ViewManager::Instance()->PeekOnCurrentStack(); }
    // The view is the current one, fully opened and taking touches.
    bool Shown(ViewBase* view) const {
        return Current() == view && view->GetObject()->ActiveSelf() && view->Interactable() &&
               view->GetComponent<Engine::CanvasGroup>()->alpha == 1;
    }
    // Frames of 1/10 s until the condition holds, at most limit seconds of them; the pictures
    // decode on threads of their own meanwhile.
    void Until(const std::function<bool()>& condition, double limit = 10) {
        for (double t = 0; t < limit && !condition(); t += k_frame) {
            runtime.Step(k_frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(condition());
    }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += k_frame)
            runtime.Step(k_frame);
    }
    static constexpr double k_frame = 0.1;
    Tessivar::Ads::RewardedAdUnit* Rewarded() const {
        return Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    }
    // A part of a view or widget, by its name in the template.
    template <class T = Engine::Object>
    static T* Part(const Engine::Component* owner, const char* path) {
        Engine::Object* found = owner->GetObject()->Find(path);
        EXPECT_TRUE(found) << path;
        if constexpr (std::is_same_v<T, Engine::Object>)
            return found;
        else
            return found->GetComponent<T>();
    }
    Engine::Object* ReceiveButton() const { return Part(reward, "Receive"); }
    Engine::Button* TripleButton() const {
        return Part<Engine::Button>(reward, "ReceiveThreeTimes");
    }
    bool ShowsVideoSign() const {
        return Part(reward, "ReceiveThreeTimes/Face/Row/Icon/Video")->ActiveSelf();
    }
    bool ShowsVideoLoading() const {
        return Part(reward, "ReceiveThreeTimes/Face/Row/Icon/Spinner")->ActiveSelf();
    }

    // The record as the next run reads it.
    static AppSaveData Stored() {
        SaveSystem::UnloadApp();
        return SaveSystem::LoadApp();
    }

    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    Engine::TestAdNetwork* network = &TestSupport::InstallFillingTestAdNetwork(0.2, 0.01);
    GameplaceView* gameplace = nullptr;
    RewardVictoryView* reward = nullptr;
    VictoryView* victory = nullptr;
    RequestReviewPopup* review = nullptr;
    CoinBar* coinBar = nullptr;
    CoinAnim* shower = nullptr;
};

TEST_F(VictoryFlowTest, ThePlainRewardIsCreditedOnceAndTheVictoryViewShowsThePicture) {
    SaveSystem::LoadApp().Coin = 100;
    Solve(Love(0));
    EXPECT_EQ(Part<Engine::Label>(reward, "Coins/Amount")->Text(), "+30");
    EXPECT_EQ(SaveSystem::LoadApp().PendingRewardCoin, 30) << "kept pending with the score";
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 100);

    // Both buttons once they have grown in; pressed twice in a row, plain then triple.
    Wait(2);
    SavePng("reward-view");
    Press(ReceiveButton());
    Press(ReceiveButton());
    reward->ReceiveThreeTimes();
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 130);
    EXPECT_EQ(SaveSystem::LoadApp().PendingRewardCoin, 0);

    // The coin shower flies to the reward view's counter, which counts up to the new balance.
    Until([&] { return shower->GetObject()->ActiveSelf(); });
    Until([&] { return !shower->GetObject()->ActiveSelf(); });
    const Engine::Vector2 counter = coinBar->Transform().Position();
    const auto& coins = Part(shower, "Coins")->Children();
    ASSERT_EQ(coins.size(), std::size_t(CoinAnim::k_coinCount));
    for (const auto& coin : coins)
        EXPECT_LT(Engine::Vector2::Distance(coin->Transform().Position(), counter), 2.0f);
    EXPECT_EQ(Part<Engine::Label>(coinBar, "Pill/Amount")->Text(), "130");

    Until([&] { return Shown(victory); });
    Until([&] { return victory->Texture() != nullptr; });
    Wait(1.5); // the picture's fade
    SavePng("victory-view");
    EXPECT_TRUE(Part(victory, "Options")->ActiveSelf());
    EXPECT_FALSE(Part(victory, "Postcard/Card/Spinner")->ActiveSelf());
    const AppSaveData stored = Stored();
    EXPECT_EQ(stored.Coin, 130);
    EXPECT_EQ(stored.PendingRewardCoin, 0);

    // Next: the following level of the category on the board.
    Press(Part(victory, "Next"));
    Until([&] { return Shown(gameplace); });
    EXPECT_EQ(gameplace->Controller()->CurrentState()->Info.LevelIndex, 1);
}

TEST_F(VictoryFlowTest, TheTripleRewardCreditsOnlyAfterTheWholeVideoAndOnce) {
    SaveSystem::LoadApp().Coin = 100;
    Until([&] { return Rewarded()->IsAdAvailable(); });
    Solve(Love(0));
    Wait(2);
    EXPECT_TRUE(ShowsVideoSign());
    EXPECT_FALSE(ShowsVideoLoading());

    // Closed before its end: nothing credited, the button usable again.
    Press(TripleButton()->GetObject());
    EXPECT_FALSE(TripleButton()->Interactable()) << "locked while the video runs";
    Until([&] { return network->ShowingAd().has_value(); });
    network->CloseAd();
    Until([&] { return TripleButton()->Interactable(); });
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 100);
    EXPECT_EQ(Current(), reward);

    // Watched to its end: three times the reward, once; the plain button does nothing more.
    Until([&] { return Rewarded()->IsAdAvailable(); });
    Press(TripleButton()->GetObject());
    Until([&] { return network->ShowingAd().has_value(); });
    network->FinishAd();
    Until([&] { return SaveSystem::LoadApp().Coin != 100; });
    Press(ReceiveButton());
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 190);
    Until([&] { return Current() == victory; });
    EXPECT_EQ(Stored().Coin, 190);
}

TEST_F(VictoryFlowTest, ARewardArrivingAfterAPlainTapOpensNoSecondShowerOrVictoryView) {
    SaveSystem::LoadApp().Coin = 100;
    Until([&] { return Rewarded()->IsAdAvailable(); });
    Solve(Love(0));
    Wait(2);
    Press(TripleButton()->GetObject());
    Until([&] { return network->ShowingAd().has_value(); });
    // A plain tap while the video runs, then the video's reward.
    reward->Receive();
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 130);
    network->FinishAd();

    int showers = 0, victories = 0, reopenings = 0;
    bool showering = false, victoryShown = false;
    float victoryAlpha = 0;
    for (double t = 0; t < 8; t += k_frame) {
        runtime.Step(k_frame);
        const bool shower = CoinAnim::Instance()->GetObject()->ActiveSelf();
        showers += shower && !showering;
        showering = shower;
        const bool shown = victory->GetObject()->ActiveSelf();
        victories += shown && !victoryShown;
        victoryShown = shown;
        const float alpha = victory->GetComponent<Engine::CanvasGroup>()->alpha;
        reopenings += shown && alpha < victoryAlpha - 0.01f;
        victoryAlpha = alpha;
    }
    EXPECT_EQ(showers, 1);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(reopenings, 0) << "the victory view opened over itself";
    EXPECT_EQ(Current(), victory);
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 130);
    EXPECT_EQ(Stored().Coin, 130);
}

TEST_F(VictoryFlowTest, BackJustAfterTheLastWordWaitsForTheRewardView) {
    bool menuShown = false;
    Solve(Love(0), [&] {
        // Pressed again and again until the reward view comes.
        for (double t = 0; t < 5 && Current() != reward; t += k_frame) {
            BackOnEscape::GoBack();
            runtime.Step(k_frame);
            menuShown = menuShown || dynamic_cast<MainMenuView*>(Current());
        }
    });
    EXPECT_FALSE(menuShown) << "the main menu opened under the coming reward view";
    EXPECT_EQ(Current(), reward);
    EXPECT_EQ(SaveSystem::LoadApp().PendingRewardCoin, 30);
}

TEST_F(VictoryFlowTest, TheTripleButtonSaysWhyItCannotAndThePlainRewardStillWorks) {
    // The one video loaded goes to another show, and no other fills.
    network->SetBehaviour({.initializationSeconds = 0.01, .fillRate = 0, .networkErrorRate = 0});
    Until([&] { return Rewarded()->IsAdAvailable(); });
    Rewarded()->ShowAd({}, {});
    Until([&] { return network->ShowingAd().has_value(); });
    network->CloseAd();
    Until([&] { return !network->ShowingAd().has_value(); });
    Solve(Love(0));
    Wait(2);
    EXPECT_TRUE(ShowsVideoLoading()) << "no video yet: the loading face";
    EXPECT_FALSE(ShowsVideoSign());
    Press(TripleButton()->GetObject());
    EXPECT_EQ(Toast::Current()->GetComponentInChildren<Engine::Label>()->Text(),
              Toast::String_RewardAdLoading());

    device.SetNetworkReachable(false);
    Wait(2.1); // the next look at the ad state
    Press(TripleButton()->GetObject());
    EXPECT_EQ(Toast::Current()->GetComponentInChildren<Engine::Label>()->Text(),
              Toast::String_CheckInternet());
    EXPECT_EQ(Current(), reward);

    const int before = SaveSystem::LoadApp().Coin;
    Press(ReceiveButton());
    EXPECT_EQ(SaveSystem::LoadApp().Coin, before + 30);
}

TEST_F(VictoryFlowTest, TheReviewIsAskedForByTheFirstSolveThatMakesFiveOnly) {
    // A replay with five solved already, then the first solve that makes five.
    struct Case {
        const char* name;
        int solvedInLove, totalBefore;
        bool asked;
    };
    const Case cases[] = {{"a replay at five", 1, 5, false}, {"the fifth first solve", 0, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto progress = SaveSystem::LoadGameProgress("en-kjv", "love");
        progress.SolvedCount = c.solvedInLove;
        SaveSystem::Save(progress);
        SaveSystem::LoadApp().TotalSolvedCount = c.totalBefore;
        Solve(Love(0));
        Wait(2);
        Press(ReceiveButton());
        Until([&] { return Shown(victory); });
        EXPECT_EQ(SaveSystem::LoadApp().TotalSolvedCount, 5);
        EXPECT_EQ(review->GetObject()->ActiveSelf(), c.asked);
        if (review->GetObject()->ActiveSelf()) {
            review->Close({});
            Wait(0.5);
        }
    }
}

TEST_F(VictoryFlowTest, ARewardLeftPendingByAStoppedRunIsCreditedAtTheNextStart) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.Coin = 100;
    app.PendingRewardCoin = 30;
    SaveSystem::Save(app);
    SaveSystem::UnloadApp(); // the run stopped on the reward view
    Wallet::CreditLeftOverReward();
    Wallet::CreditLeftOverReward();
    const AppSaveData stored = Stored();
    EXPECT_EQ(stored.Coin, 130);
    EXPECT_EQ(stored.PendingRewardCoin, 0);
}

} // namespace
