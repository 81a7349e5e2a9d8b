// The tutorial through the frame loop: which hint buttons a player sees and which one is
// presented (with a pointer, free for the level) by the number of levels solved for the first
// time; how long the pointer's caption stays; the first level's free word lines; replays
// present nothing.
#include "Scenes/Hints/HintFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Motion.h"
#include "Game/Save/SaveSystem.h"
#include "Scenes/Board/GameplaceTemplate.h"

#include <algorithm>

using namespace Halvane::Quillory;
using HintTests::HintTest;

namespace {

struct TutorialTest : HintTest {
    // Time scale and reduced motion are static and outlive a test. Resetting them here also covers
    // a test that an ASSERT ends early, which would otherwise leave the next one with stopped time
    // or still pointers.
    ~TutorialTest() override {
        Engine::Time::timeScale = 1;
        Engine::Motion::SetReduced(false);
    }
    // Hands the level over and starts the opening, without waiting.
    void Load(const LevelAsset& level) {
        // The level goes in before the opening starts, and a single frame follows, so tests can
        // check the waits from their beginning.
        view->SetData(level);
        view->OpenAnim({});
        Frame();
    }
    // The order matters: Row::presented is an index into this list.
    std::vector<HintButtonBase*> Buttons() const { return {letter, word, wind, rotate}; }
    // Joins the names of the active buttons with single spaces in the fixed order of the list, so
    // the result compares directly with Row::visible; with none active it is empty.
    std::string Visible() const {
        std::string shown;
        for (const char* name : {"LetterHint", "WordHint", "WindHint", "RotateHint"})
            if (tutorial->GetObject()->Find(std::string("Row/") + name)->ActiveSelf())
                shown += std::string(shown.empty() ? "" : " ") + name;
        return shown;
    }
    // Searches inactive children too, so null means that the pointer is gone, while a pointer on
    // its way out is still found with IsOpening() false.
    TutorialView* Pointer() const {
        return view->GetObject()
            ->Find(GameplaceTemplate::k_tutorialPlace)
            ->GetComponentInChildren<TutorialView>(true);
    }
    // Sets how many levels of "love" are solved in en-kjv, which decides whether a level is a
    // replay: with 1 solved, level 0 is one. SetTotalSolved sets the other count, the one that
    // picks the hint to present.
    static void SetSolvedInLove(int count) {
        GameProgressSaveData progress = SaveSystem::LoadGameProgress("en-kjv", "love");
        progress.SolvedCount = count;
        SaveSystem::Save(progress);
    }
};

struct Row {
    int solved;
    const char* visible;
    int presented; // of letter, word, wind, rotate; -1: none
};

} // namespace

TEST_F(TutorialTest, TheButtonsShownAndTheOnePresentedFollowTheLevelsSolved) {
    const std::vector<Row> rows{
        {1, "LetterHint", 0},
        {2, "LetterHint WordHint", 1},
        {3, "LetterHint WordHint WindHint", 2},
        {4, "LetterHint WordHint WindHint RotateHint", 3},
        {5, "LetterHint WordHint WindHint RotateHint", -1},
        {7, "LetterHint WordHint WindHint RotateHint", -1},
    };
    // All rows share one fixture, so each load must also undo what the row before presented.
    for (const Row& row : rows) {
        SCOPED_TRACE("solved " + std::to_string(row.solved));
        SetTotalSolved(row.solved);
        Load(Shipped(0)); // played for the first time
        HintButtonBase* presented = row.presented >= 0 ? Buttons()[row.presented] : nullptr;
        EXPECT_EQ(Visible(), row.visible);
        for (HintButtonBase* hint : Buttons()) {
            // The presented hint costs 0 and the others keep their price: with 2 solved, letter is
            // 20, word 0 and wind 20. Rotate is 0 in either case.
            const int price = hint == letter ? 20 : hint == word ? 30 : hint == wind ? 20 : 0;
            EXPECT_EQ(hint->Cost(), hint == presented ? 0 : price) << hint->GetObject()->Name();
        }
        // Checks at 0.9 s and again at 1.1 s enclose the pointer's opening, which is due about one
        // second after the load.
        Run(0.9);
        EXPECT_FALSE(Pointer() && Pointer()->IsOpening());
        if (presented) {
            EXPECT_EQ(presented->Transform().localScale.x, 0) << "hidden in its place at first";
        }
        Run(0.2);
        if (!presented) {
            EXPECT_FALSE(Pointer());
            continue;
        }
        ASSERT_TRUE(Pointer() && Pointer()->IsOpening());
        Run(1.0);
        EXPECT_FLOAT_EQ(presented->Transform().localScale.x, 1);
        // The pointer's ring lies around the presented button.
        const auto ring = Pointer()->GetObject()->Find("Space/Halo")->Transform().WorldCorners();
        // The midpoint of two opposite corners is the centre, so ring and button may differ in
        // size but must share their centre to within one unit.
        const auto slot = presented->Transform().WorldCorners();
        EXPECT_LT(Engine::Vector2::Distance((ring[0] + ring[2]) / 2, (slot[0] + slot[2]) / 2),
                  1.0f);
    }
}

TEST_F(TutorialTest,
       ThePresentedHintIsFreeAllLevelItsPointerGoesAfterTheFirstUseAndTheNextLoadSetsThePrice) {
    SetTotalSolved(1);
    Open(Shipped(0));
    ASSERT_TRUE(Pointer() && Pointer()->IsOpening());
    Click(letter);
    EXPECT_EQ(Coins(), 150);
    // Closing takes two stages: IsOpening() turns false with the click, and the object goes within
    // the next 0.6 s.
    EXPECT_FALSE(Pointer()->IsOpening());
    Run(0.6);
    EXPECT_FALSE(Pointer());
    Click(letter);
    EXPECT_EQ(Coins(), 150);
    // Two dots for two clicks: the second free hint really worked, so the unchanged 150 coins are
    // not those of an ignored click.
    EXPECT_EQ(Dots().size(), 2u);

    SetSolvedInLove(1); // level 0 is now a replay
    Open(Shipped(0));
    EXPECT_EQ(letter->Cost(), 20);
    Click(letter);
    EXPECT_EQ(Coins(), 130);
}

TEST_F(TutorialTest, ThePointersFingerBeatsTowardsTheButtonUnlessMotionIsReduced) {
    for (bool reduced : {false, true}) {
        Engine::Motion::SetReduced(reduced);
        SetTotalSolved(1);
        Open(Shipped(0));
        ASSERT_TRUE(Pointer()) << reduced;
        const Engine::RectTransform& finger =
            Pointer()->GetObject()->Find("Space/Finger")->Transform();
        // The rest position is a copy, while `finger` is a reference that follows the moving
        // transform.
        const Engine::Vector2 rest = finger.anchoredPosition;
        float furthest = 0;
        // Keeps the greatest distance over 20 frames of 0.05 s, one second in all, because a
        // single sample could catch the beat near its rest.
        for (int i = 0; i < 20; ++i) {
            Frame(0.05);
            furthest = std::max(furthest, Engine::Vector2::Distance(finger.anchoredPosition, rest));
        }
        if (reduced)
            EXPECT_EQ(furthest, 0) << "it holds still";
        else
            EXPECT_GT(furthest, 5);
        EXPECT_TRUE(Pointer()->IsOpening()) << reduced;
    }
}

TEST_F(TutorialTest, TheCaptionLeavesAfterItsTimeOrAsSoonAsASelectionBeginsAndTheFingerStays) {
    SetTotalSolved(1);
    Open(Shipped(0)); // the pointer opened 0.2 s ago
    ASSERT_TRUE(Pointer());
    Engine::Object* caption = Pointer()->GetObject()->Find("Caption");
    EXPECT_TRUE(caption->ActiveSelf());
    // With the 0.2 s already passed, this ends just after the caption's time, when its fade has
    // begun but the object is still active.
    Run(TutorialView::k_captionSeconds);
    EXPECT_TRUE(caption->ActiveSelf()) << "still fading";
    Run(0.5);
    EXPECT_FALSE(caption->ActiveSelf()) << "gone after its time";
    EXPECT_TRUE(Pointer()->IsOpening());

    SetTotalSolved(2);
    Open(Shipped(1));
    Run(0.2);
    ASSERT_TRUE(Pointer());
    caption = Pointer()->GetObject()->Find("Caption");
    ASSERT_TRUE(caption->ActiveSelf());
    // The drag comes well before the caption's own time is up, so only the selection can have
    // removed it.
    Drag(Centre({0, 0}), Centre({1, 0})); // the selected letters show where the caption is
    Run(0.3);
    EXPECT_FALSE(caption->ActiveSelf()) << "it made way for the selection";
    EXPECT_TRUE(Pointer()->IsOpening());
}

TEST_F(TutorialTest, AReplayPresentsNothingByTheLevelsOwnTranslation) {
    SetTotalSolved(1);
    SetSolvedInLove(1);
    // If the app's translation decided, no solved level would be found under es-rv1909, level 0
    // would count as a first play and the letter hint would be presented at cost 0 instead of 20.
    AppSaveData& app = SaveSystem::LoadApp();
    app.TranslationCode = "es-rv1909"; // the level is en-kjv's: it decides
    SaveSystem::Save(app);
    Open(Shipped(0));
    Run(1.0);
    EXPECT_EQ(Visible(), "LetterHint");
    EXPECT_EQ(letter->Cost(), 20);
    EXPECT_FALSE(Pointer());
}

TEST_F(TutorialTest, APointerLeftWhenTheNextLevelLoadsGoes) {
    SetTotalSolved(2);
    Open(Shipped(1));
    ASSERT_TRUE(Pointer());
    // Level 1 was never finished, yet 5 solved levels make the second load a replay. It must
    // remove the old pointer and give the word hint back its price and full scale.
    SetSolvedInLove(5);
    Open(Shipped(1));
    EXPECT_FALSE(Pointer());
    EXPECT_EQ(word->Cost(), 30);
    EXPECT_FLOAT_EQ(word->Transform().localScale.x, 1);
}

TEST_F(TutorialTest, TheFirstLevelShowsAFreeLineOverEachNextWordOneSecondOfRealTimeAfter) {
    SetTotalSolved(0);
    Load(Shipped(0));
    EXPECT_EQ(Visible(), "");
    // With game time stopped, a wait on scaled time would never end; the line must still come
    // between 0.9 and 1.1 s.
    Engine::Time::timeScale = 0; // the waits run on real time
    Run(0.9);
    EXPECT_EQ(word->CurrentHintIndex(), -1);
    Run(0.2);
    EXPECT_EQ(word->CurrentHintIndex(), 0);
    // Normal time returns before the line is measured, with a second for it to reach its word.
    Engine::Time::timeScale = 1;
    Run(1.0);
    EXPECT_LT(LineOffBy(HintLine(), 0), 1.0f);

    // Solving word 0 clears the hint at once (-1), and the line over word 1 follows after another
    // second.
    DragWord(0);
    EXPECT_EQ(word->CurrentHintIndex(), -1);
    Run(1.1);
    EXPECT_EQ(word->CurrentHintIndex(), 1);
    EXPECT_LT(LineOffBy(HintLine(), 1), 1.0f);
    DragWord(2); // not the word under the line: it stays
    Run(1.1);
    EXPECT_EQ(word->CurrentHintIndex(), 1);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(std::ranges::count(TakeSounds(), "Hint"), 0) << "the free lines are silent";
}
