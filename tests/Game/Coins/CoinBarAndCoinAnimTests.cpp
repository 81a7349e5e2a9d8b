// The coin counter following coin changes (flash, counting, a second change in the middle of the
// first, a hidden counter) and the coin shower (coins made once, its length, its sounds, closing
// early), through the frame loop; and a credit that ties them together.
#include "Game/Coins/CoinAnim.h"
#include "Game/Coins/CoinBar.h"
#include "Game/Coins/CoinCredit.h"
#include "Game/Coins/Wallet.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/SoundManager.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Halvane::Quillory;

namespace {

// The log is declared before the runtime, so it is there for whatever the frames write and is
// destroyed after the runtime.
struct CoinWidgetsTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    Engine::Object* canvas = nullptr;

    // The balance of 150 is stored before a counter is made, so the tests calculate from 150.
    CoinWidgetsTest() {
        SaveSystem::UnloadApp();
        SetCoins(150);
        runtime.SetScreenSize({1080, 1920});
        canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    ~CoinWidgetsTest() override { SaveSystem::UnloadApp(); }

    // Writes the balance straight into the save data without the wallet, so it sets a starting
    // point and not a change for the counter to show.
    static void SetCoins(int coins) {
        AppSaveData& app = SaveSystem::LoadApp();
        app.Coin = coins;
        SaveSystem::Save(app);
    }
    // TrySpend takes the amount as a positive number, so the sign is turned here. Zero goes to
    // Credit.
    static void ChangeCoins(int by) {
        if (by >= 0)
            Wallet::Credit(by);
        else
            Wallet::TrySpend(-by);
    }
    void Frames(double seconds) {
        // Adding 0.5 rounds to the nearest count. 0.7 / 0.1 comes out just under 7, and cutting it
        // off would run 6 frames.
        for (int i = 0; i < int(seconds / 0.1 + 0.5); ++i)
            runtime.Step(0.1);
    }

    CoinBar* MakeBar() {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("CoinBar", canvas);
        auto* flash = Engine::Object::Create("Flash", object);
        // The text of the change is a child of the flash object, so switching that object off
        // hides both. The parts are kept in the fixture for the tests to read, and a second
        // MakeBar would replace them.
        barParts = CoinBar::Parts{
            .text = Engine::Object::Create("Number", object)->AddComponent<Engine::Label>(),
            .addCoinAnimFade = flash->AddComponent<Engine::CanvasGroup>(),
            .addCoinAnimText =
                Engine::Object::Create("Text", flash)->AddComponent<Engine::Label>()};
        return object->AddComponent<CoinBar>(barParts);
    }
    // Reads the number on display, which differs from the saved balance while the counter is
    // counting.
    int Shown() const { return std::stoi(barParts.text->Text()); }
    // The flash can be switched off or merely transparent, so both are checked.
    bool Flashing() const {
        return barParts.addCoinAnimFade->GetObject()->ActiveSelf() &&
               barParts.addCoinAnimFade->alpha > 0;
    }

    // Returns the shower and hands back, through bar, the transform its coins fly to. The view
    // manager is made first, in the same batch.
    CoinAnim* MakeShower(Engine::RectTransform*& bar) {
        Engine::ConstructionBatch batch;
        Engine::Object::Create("Views", canvas)->AddComponent<ViewManager>();
        auto* barObject = Engine::Object::Create("Bar", canvas);
        // Placed away from the centre, so that the coins have a distance to cover and their
        // arrival can be checked by position.
        barObject->Transform().anchoredPosition = {300, 800};
        bar = &barObject->Transform();
        auto* object = Engine::Object::Create("CoinShower", canvas);
        object->Transform().Stretch();
        // The shower starts hidden; OpenAnim switches it on.
        object->SetActive(false);
        showerParts =
            CoinAnim::Parts{.view = {.fadeComponent = object->AddComponent<Engine::CanvasGroup>()},
                            .coinbar = bar,
                            .coinholder = &Engine::Object::Create("Coins", object)->Transform(),
                            .backgroundImg = object->AddComponent<Engine::Image>(),
                            .coinPrefab = [](Engine::Object* parent) {
                                // The tests read the canvas group's alpha to see that a coin has
                                // faded out on arrival.
                                auto* coin = Engine::Object::Create("Coin", parent);
                                coin->AddComponent<Engine::CanvasGroup>();
                                coin->AddComponent<Engine::Image>();
                                return &coin->Transform();
                            }};
        return object->AddComponent<CoinAnim>(showerParts);
    }

    // What MakeBar and MakeShower handed the last counter and shower they made.
    CoinBar::Parts barParts;
    CoinAnim::Parts showerParts;
};

TEST_F(CoinWidgetsTest, TheCounterFlashesTheChangeAndCountsToTheNewBalance) {
    auto* bar = MakeBar();
    EXPECT_EQ(Shown(), 150);
    EXPECT_FALSE(barParts.addCoinAnimFade->GetObject()->ActiveSelf());

    ChangeCoins(30);
    EXPECT_EQ(barParts.addCoinAnimText->Text(), "+30");
    std::vector<int> counted;
    for (int i = 0; i < 8; ++i) {
        // The entry with index i is read after i + 1 steps, so counted[2] belongs to 0.3 s and
        // counted[7] to 0.8 s.
        runtime.Step(0.1);
        counted.push_back(Shown());
    }
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_GT(counted[2], 150);
    EXPECT_LT(counted[2], 180) << "still counting after 0.3 s";
    EXPECT_EQ(counted[7], 180) << "done after 0.7 s";
    EXPECT_TRUE(Flashing());
    Frames(1.3);
    EXPECT_FALSE(barParts.addCoinAnimFade->GetObject()->ActiveSelf()) << "gone after 1.9 s";

    // A loss goes through the same steps with a minus sign: 180 − 20 = 160.
    ChangeCoins(-20);
    EXPECT_EQ(barParts.addCoinAnimText->Text(), "-20");
    Frames(0.8);
    EXPECT_EQ(Shown(), 160);
}

TEST_F(CoinWidgetsTest, ASecondChangeCountsOnFromTheBalanceOfTheFirst) {
    auto* bar = MakeBar();
    ChangeCoins(100); // 150 → 250
    Frames(0.2);
    // Kept for the failure message below, which names the value the counter was interrupted at.
    const int midway = Shown();
    EXPECT_LT(midway, 250);
    ChangeCoins(45); // → 295
    EXPECT_EQ(barParts.addCoinAnimText->Text(), "+45");
    runtime.Step(0.1);
    // The second count starts at the balance the first was heading for, so one step after the
    // change at least 250 is shown.
    EXPECT_GE(Shown(), 250) << "from 250, not from " << midway << " or 150";
    Frames(0.7);
    EXPECT_EQ(Shown(), 295);
    Frames(1.3);
    EXPECT_FALSE(barParts.addCoinAnimFade->GetObject()->ActiveSelf());
}

TEST_F(CoinWidgetsTest, AHiddenCounterTakesTheNewBalanceAtOnceAndADestroyedOneStopsListening) {
    auto* bar = MakeBar();
    bar->GetObject()->SetActive(false);
    ChangeCoins(70);
    bar->GetObject()->SetActive(true);
    // 150 + 70 = 220 is there as soon as the counter is switched on, with no frame run and no
    // flash caught up on.
    EXPECT_EQ(Shown(), 220);
    EXPECT_FALSE(barParts.addCoinAnimFade->GetObject()->ActiveSelf());
    ChangeCoins(0); // nothing changed: no flash
    EXPECT_FALSE(barParts.addCoinAnimFade->GetObject()->ActiveSelf());

    Engine::Object::Destroy(bar->GetObject());
    runtime.Step(0.1);
    // If the destroyed counter were still subscribed, this change would reach it and could leave
    // an exception in the log, which is checked below.
    ChangeCoins(5);
    Frames(0.5);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(CoinWidgetsTest, TheShowerFliesItsEightCoinsToTheCounterAndThenCallsBack) {
    Engine::RectTransform* bar = nullptr;
    auto* shower = MakeShower(bar);
    runtime.Step(0.1);
    int done = 0;
    double finishedAt = 0;
    // The callback stores engine time relative to this, so the length is measured in simulated and
    // not in real seconds.
    const double start = Engine::Time::time;
    shower->OpenAnim([&] {
        ++done;
        finishedAt = Engine::Time::time - start;
    });
    EXPECT_TRUE(shower->GetObject()->ActiveSelf());
    const auto& coins = showerParts.coinholder->GetObject()->Children();
    // All the coins exist as soon as OpenAnim returns, before a frame has run.
    ASSERT_EQ(coins.size(), std::size_t(CoinAnim::k_coinCount));
    Frames(0.5);
    EXPECT_NEAR(showerParts.backgroundImg->color.a, 0.3f, 0.01f);
    // Together with the first 0.5 s this makes 4 s, more than the longest possible run of 3.1 s.
    Frames(3.5);
    EXPECT_EQ(done, 1);
    // 1 s, the slowest burst (0.25 … 0.7 s), 0.5 s, 0.7 s of flight, 0.2 s of fading.
    EXPECT_GE(finishedAt, 2.65 - 0.11);
    // The bounds are 1 + 0.25 + 0.5 + 0.7 + 0.2 = 2.65 and 1 + 0.7 + 0.5 + 0.7 + 0.2 = 3.1. The
    // tolerance of 0.11 allows for one step of 0.1, since the end is noticed on a frame.
    EXPECT_LE(finishedAt, 3.1 + 0.11);
    EXPECT_NEAR(showerParts.backgroundImg->color.a, 0, 0.01f);
    for (auto& coin : coins) {
        EXPECT_NEAR(coin->Transform().Position().x, bar->Position().x, 0.5f);
        EXPECT_NEAR(coin->Transform().Position().y, bar->Position().y, 0.5f);
        EXPECT_EQ(coin->GetComponent<Engine::CanvasGroup>()->alpha, 0);
    }
    // An empty callback is accepted, and the second opening must not add to the coins already
    // made.
    shower->OpenAnim({});
    EXPECT_EQ(showerParts.coinholder->GetObject()->ChildCount(), CoinAnim::k_coinCount) << "reused";
}

TEST_F(CoinWidgetsTest, ClosingTheShowerEndsItAtOnceWithoutItsOpeningCallback) {
    Engine::RectTransform* bar = nullptr;
    auto* shower = MakeShower(bar);
    runtime.Step(0.1);
    std::vector<std::string> calls;
    shower->OpenAnim([&] { calls.push_back("opened"); });
    Frames(1);
    shower->CloseAnim([&] { calls.push_back("closed"); });
    // Closing calls back before it returns, as no frame has run in between.
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_FALSE(shower->GetObject()->ActiveSelf());
    // Runs past the end of a full shower, so a callback that was still pending would show up in
    // the list.
    Frames(4);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
}

TEST_F(CoinWidgetsTest, ACreditSavesAndAnnouncesTheCoinsPlaysTheShowerAndGoesOnAfterIt) {
    Engine::RectTransform* barTransform = nullptr;
    MakeShower(barTransform);
    {
        Engine::ConstructionBatch batch;
        auto* sound = Engine::Object::Create("Sound");
        // Empty parts mean there is no clip to play, so each requested sound leaves a warning in
        // the log. The test counts sounds that way.
        sound->AddComponent<SoundManager>(SoundManager::Parts{});
    }
    auto* bar = MakeBar();
    runtime.Step(0.1);
    bool after = false;
    // The coins are saved and announced before this returns, while the continuation waits for the
    // shower to end.
    CoinCredit::Credit(30, [&] { after = true; });
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 180);
    SaveSystem::UnloadApp();
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 180) << "saved at once";
    EXPECT_EQ(barParts.addCoinAnimText->Text(), "+30");
    EXPECT_TRUE(CoinAnim::Instance()->GetObject()->ActiveSelf());
    // Longer than the 3.1 s a shower can last, so it has both finished and been closed.
    Frames(3.5);
    EXPECT_TRUE(after);
    EXPECT_FALSE(CoinAnim::Instance()->GetObject()->ActiveSelf()) << "closed when it was over";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "CollectCoin: missing audio"), 2)
        << "the sound when the coins burst and when they arrive";
}

} // namespace
