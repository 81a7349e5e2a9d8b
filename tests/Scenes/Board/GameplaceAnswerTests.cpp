// Releases that find words or do not, the colours found words take, and the end of a level:
// the board locks, the reward is saved, and the reward view opens after the praise (and the
// interstitial, when one is due).
#include "GameplaceFixture.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Image.h"
#include "Game/Save/SaveSystem.h"
#include "Scenes/Style/Style.h"

#include <algorithm>

using namespace GameplaceTests;
using namespace Halvane::Quillory;
using Engine::Color;

namespace {

struct AnswerTest : GameplaceTest {
    int incorrect = 0;
    std::vector<int> correct;
    int victories = 0;

    AnswerTest() {
        parts.events->OnAnswerCorrect.Add([this](int index) { correct.push_back(index); });
        parts.events->OnAnswerIncorrect.Add([this] { ++incorrect; });
        parts.events->OnVictory.Add([this] { ++victories; });
    }
    void FindCat() { DragCells(0, 0, 0, 2); }
    void FindDog() { DragCells(1, 4, 3, 4); }
    void FindSun() { DragCells(2, 0, 4, 2); }
    Color LineColour(int line) const {
        Engine::Object* found = parts.correctLines->GetObject()->Child(line);
        return found->Find("Capsule")->GetComponent<Engine::Image>()->color;
    }
    Color LetterColour(int x, int y) const { return Cell(x, y)->TextComponent()->color; }
};

} // namespace

TEST_F(AnswerTest, OnlyAnUnfoundWordFromItsFirstToItsLastLetterIsFound) {
    Open(SmallLevel());
    DragCells(0, 2, 0, 0); // T A C: the word backwards
    DragCells(0, 0, 0, 1); // C A: not the whole word
    EXPECT_EQ(incorrect, 2);
    EXPECT_TRUE(correct.empty());

    FindCat();
    EXPECT_EQ(correct, std::vector<int>{0});
    EXPECT_EQ(parts.correctLines->GetObject()->ChildCount(), 1);
    EXPECT_EQ(LetterColour(0, 1), Color::White());
    EXPECT_EQ(LetterColour(1, 1), Style::Palette::PrimaryText);
    EXPECT_EQ(played.back(), "CorrectWord");

    FindCat(); // found already
    EXPECT_EQ(incorrect, 3);
    EXPECT_EQ(correct.size(), 1u);
    EXPECT_EQ(parts.correctLines->GetObject()->ChildCount(), 1);
    EXPECT_EQ(std::ranges::count(parts.controller->CurrentState()->SolvedMarks, true), 1);
}

TEST_F(AnswerTest, AFoundWordTakesItsColourOutOfTheFreeOnesAndALetterHintColourIsUsedForItsWord) {
    Open(SmallLevel());
    GameplaceState& state = *parts.controller->CurrentState();
    const std::size_t freeColours = state.CurrentRandomColors.size();
    FindCat();
    const Color cat = LineColour(0);
    EXPECT_EQ(state.CurrentRandomColors.size(), freeColours - 1);
    EXPECT_EQ(std::ranges::count(state.CurrentRandomColors, cat), 0);
    EXPECT_NE(
        parts.questionPanel->GetObject()->GetComponentInChildren<Engine::Label>()->Text().find(
            QuestionPanelManager::HexOf(Color::Lerp(cat, Color::Black(), 0.3f)) + "><u color=#"),
        std::string::npos);

    // The letter hint reserves a colour for the word that starts on D.
    const Color hint = state.CurrentRandomColors.back();
    state.CurrentRandomColors.pop_back();
    state.UsedColorsByLetter[Cell(1, 4)] = hint;
    Press(Centre(1, 4));
    MoveTo(Centre(3, 4));
    EXPECT_EQ(parts.controller->CurrentDraggingColor(), hint);
    Release(Centre(3, 4));
    EXPECT_EQ(LineColour(1), hint);
    EXPECT_TRUE(state.UsedColorsByLetter.empty());
    EXPECT_EQ(state.CurrentRandomColors.size(), freeColours - 2);
}

TEST_F(AnswerTest, WordsBeyondThePaletteTakeColoursOfTheWholePalette) {
    parts.colors->colors = {Color(1, 0, 0), Color(0, 0, 1)};
    Open(SmallLevel());
    FindCat();
    FindDog();
    EXPECT_TRUE(parts.controller->CurrentState()->CurrentRandomColors.empty());
    FindSun();
    ASSERT_EQ(correct.size(), 3u);
    const Color third = LineColour(2);
    EXPECT_TRUE(third == Color(1, 0, 0) || third == Color(0, 0, 1));
}

TEST_F(AnswerTest, TheLastWordLocksTheBoardAtOnceAndTheRewardOpensHalfASecondAfterThePraise) {
    double now = 0;
    double rewardOpenedAt = -1;
    int rewardHanded = -1;
    parts.controller->victoryRoute.setReward = [&](int coins) { rewardHanded = coins; };
    parts.controller->victoryRoute.openReward = [&] { rewardOpenedAt = now; };
    Open(SmallLevel());
    FindCat();
    FindDog();
    EXPECT_TRUE(parts.input->Enabled());
    FindSun();
    EXPECT_FALSE(parts.input->Enabled());
    EXPECT_FALSE(parts.gameInteraction->interactable);
    EXPECT_EQ(victories, 1);
    // A drag on the locked board does nothing.
    DragCells(0, 0, 0, 2);
    EXPECT_EQ(incorrect, 0);

    for (; now < 3; now += 0.05)
        Frame(0.05);
    EXPECT_EQ(rewardHanded, 30);
    // The praise ends 1.8 s after the release, the reward opens 0.5 s after that; the frames
    // since the release add a little.
    EXPECT_NEAR(rewardOpenedAt, 2.3, 0.12);
}

TEST_F(AnswerTest, ADueInterstitialPlaysBeforeTheReward) {
    SaveSystem::LoadApp().TotalSolvedCount = 6; // this level makes it 7: an ad is due
    double now = 0, askedAt = -1, rewardOpenedAt = -1;
    parts.adPlacement->showInterstitial = [&](auto onContinue) {
        askedAt = now;
        Engine::DelayedCall(1, [onContinue] { onContinue(true); });
    };
    parts.controller->victoryRoute.openReward = [&] { rewardOpenedAt = now; };
    Open(SmallLevel());
    FindCat();
    FindDog();
    FindSun();
    for (; now < 4; now += 0.05)
        Frame(0.05);
    EXPECT_NEAR(askedAt, 2.3, 0.12);
    EXPECT_NEAR(rewardOpenedAt, 3.3, 0.12);
    EXPECT_FALSE(parts.adPlacement->ShouldShowAd());
}

TEST_F(AnswerTest, AFirstSolvePaysTheVictoryRewardAndAReplayTheReplayReward) {
    struct Case {
        int solvedBefore; // of the level's category; the level is level 0
        int coins, score, solvedAfter, firstSolves;
    } cases[] = {
        {0, 30, 12, 1, 1}, // the level's own score, the category moves on
        {3, 5, 1, 3, 0},   // a replay: counters as they were
    };
    for (const Case& c : cases) {
        SaveSystem::UnloadApp();
        Engine::PreferenceStore::Instance().DeleteAll();
        GameProgressSaveData progress = SaveSystem::LoadGameProgress("en-kjv", "love");
        progress.SolvedCount = c.solvedBefore;
        SaveSystem::Save(progress);
        int handed = -1;
        parts.controller->victoryRoute.setReward = [&](int coins) { handed = coins; };
        Open(SmallLevel());
        FindCat();
        FindDog();
        FindSun();
        Run(2.5);

        EXPECT_EQ(handed, c.coins) << c.solvedBefore;
        SaveSystem::UnloadApp(); // what the next run reads
        const AppSaveData& app = SaveSystem::LoadApp();
        EXPECT_EQ(app.Score, c.score) << c.solvedBefore;
        EXPECT_EQ(app.PendingRewardCoin, c.coins) << c.solvedBefore;
        EXPECT_EQ(app.TotalSolvedCount, c.firstSolves) << c.solvedBefore;
        EXPECT_EQ(app.LastCategoryPlayedId, "love");
        EXPECT_EQ(SaveSystem::LoadGameProgress("en-kjv", "love").SolvedCount, c.solvedAfter)
            << c.solvedBefore;
    }
}
