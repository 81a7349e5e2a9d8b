// What every hint button does with coins, through the frame loop on a real level: a use takes
// its price once and announces the new balance, too few coins take nothing and say so, a use
// that is not possible takes nothing, and the chips and icons follow the balance.
#include "HintFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Game/Coins/Wallet.h"
#include "Game/Save/SaveSystem.h"

using namespace Halvane::Quillory;
using HintTests::HintTest;

namespace {

int g_coinUpdates = 0;
void CountCoinUpdate(int) {
    ++g_coinUpdates;
}

struct HintButtonTest : HintTest {
    HintButtonTest() : coinUpdates(Wallet::Changed.Subscribe(CountCoinUpdate)) {
        g_coinUpdates = 0;
    }
    static bool Shown(const HintButtonBase* hint, const char* part) {
        const Engine::Object* object = hint->GetObject()->Find(part);
        return object && object->ActiveInHierarchy();
    }
    // The look of a button: which chip, and whether the icon is grey.
    static std::string Look(const HintButtonBase* hint) {
        std::string look = Shown(hint, "Body/Price") ? "price" : "";
        if (Shown(hint, "Body/Free"))
            look += "free";
        if (Shown(hint, "Body/Button/Face/Icon"))
            look += "+icon";
        if (Shown(hint, "Body/Button/Face/Grey Icon"))
            look += "+grey";
        return look;
    }
    Engine::Subscription coinUpdates;
};

} // namespace

TEST_F(HintButtonTest, APaidUseTakesItsPriceOnceSavesItAndAnnouncesIt) {
    Open(Shipped(0));
    ASSERT_EQ(Coins(), 150);
    Click(letter);
    EXPECT_EQ(Coins(), 130);
    EXPECT_EQ(g_coinUpdates, 1);
    Click(word);
    EXPECT_EQ(Coins(), 100);
    Click(wind);
    EXPECT_EQ(Coins(), 80);
    Click(rotate); // free
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(g_coinUpdates, 3);
    SaveSystem::UnloadApp(); // what the store holds, as a new run reads it
    EXPECT_EQ(Coins(), 80);
}

TEST_F(HintButtonTest, TooFewCoinsShowTheToastOpenTheStoreAndTakeNothing) {
    Open(Shipped(0));
    ASSERT_FALSE(store->GetObject()->ActiveSelf());
    SetCoins(29);
    Click(word); // 30
    EXPECT_EQ(Coins(), 29);
    EXPECT_EQ(word->CurrentHintIndex(), -1) << "no line without paying";
    EXPECT_EQ(g_coinUpdates, 0);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"ButtonClick"});
    Run(0.5);
    EXPECT_TRUE(toast->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(toast->GetComponentInChildren<Engine::Label>()->Text(), "Not enough coins.");
    EXPECT_TRUE(store->GetObject()->ActiveSelf()) << "the coin store opens over the puzzle";
}

TEST_F(HintButtonTest, WithCoinsJustThePriceTheUseLeavesNoneAndEveryPaidIconTurnsGrey) {
    Open(Shipped(0));
    EXPECT_EQ(Look(letter), "price+icon");
    EXPECT_EQ(Look(rotate), "free+icon");
    SetCoins(20);
    Click(letter);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Look(letter), "price+grey");
    EXPECT_EQ(Look(word), "price+grey");
    EXPECT_EQ(Look(wind), "price+grey");
    // A free hint is usable with no coins at all.
    EXPECT_EQ(Look(rotate), "free+icon");
    Click(rotate);
    EXPECT_TRUE(rotate->IsRotateAnimating());
    // A credit anywhere brings the icons back.
    Wallet::Credit(40);
    EXPECT_EQ(Look(word), "price+icon");
}

TEST_F(HintButtonTest, AUseThatIsNotPossibleTakesNothingAndIsSilent) {
    Open(Shipped(0));
    const int words = State().WordCount;
    Click(letter); // word 0 marked
    for (int i = 1; i < words; ++i)
        DragWord(i);
    ASSERT_FALSE(State().SolvedMarks[0]);
    TakeSounds();
    // Every word left carries a letter hint, and the button still takes the click.
    ASSERT_TRUE(letter->IsInteractable());
    const int coins = Coins();
    Click(letter);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Dots().size(), 1u);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(g_coinUpdates, 1);
}

TEST_F(HintButtonTest, ButtonsTakeNoClickBeforeALevelIsLoaded) {
    view->GetObject()->SetActive(true); // on screen, with no level handed to it
    Frame();
    for (HintButtonBase* hint :
         std::initializer_list<HintButtonBase*>{letter, word, wind, rotate}) {
        EXPECT_FALSE(hint->IsInteractable());
        Click(hint);
    }
    EXPECT_EQ(Coins(), 150);
    EXPECT_TRUE(TakeSounds().empty());
    Open(Shipped(0));
    EXPECT_TRUE(letter->IsInteractable() && word->IsInteractable() && wind->IsInteractable() &&
                rotate->IsInteractable());
}
