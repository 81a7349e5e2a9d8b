// The wind hint through the frame loop: each of the three uses blows away the next third of the
// letters that belong to no word (the third takes the rest), never a letter of a word; blown
// letters fly off and cannot start a selection.
#include "HintFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/Input/EventSystem.h"
#include "Game/Board/GameplaceController.h"

#include <algorithm>

using namespace Halvane::Quillory;
using HintTests::HintTest;

namespace {

AnswerPosition Answer(int length, int index, Vector2Int start, Vector2Int step) {
    return AnswerPosition(length, index, start, step);
}

struct WindHintTest : HintTest {
    // A level of the given rows (free cells '@') with the given answers.
    static LevelAsset Small(const std::vector<std::u16string>& rows,
                            const std::vector<AnswerPosition>& answers,
                            const std::vector<std::string>& words) {
        const int n = int(rows.size());
        LetterGrid grid(n);
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                grid.Characters(x, y) = rows[x][y];
        grid.Answers = answers;
        LevelInfo info;
        for (int i = 0; i < int(words.size()); ++i)
            info.FormattedQuestion += "{" + std::to_string(i) + "} ";
        info.AnswerWordListOrginal = words;
        info.AnswerWordListNormalized = words;
        info.Author = "A small board";
        info.CategoryId = "love";
        info.TranslationCode = "en-kjv";
        return LevelAsset(std::move(info), std::move(grid));
    }
    int Blown() const {
        return int(std::ranges::count_if(State().LettersArray.Cells(),
                                         [](const LetterComponent* c) { return c->IsObstacle; }));
    }
};

struct Case {
    const char* name;
    LevelAsset level;
    std::vector<int> blownByUse; // empty: a third, a third and the rest of the free cells
};

} // namespace

TEST_F(WindHintTest, ThreeUsesBlowEveryLetterOfNoWordAndNoLetterOfAWord) {
    const std::vector<Case> cases{
        {"a shipped level", Shipped(0), {}},
        {"10 free cells",
         Small({u"CATS", u"U@@@", u"P@@@", u"@@@@"},
               {Answer(4, 0, {0, 0}, {0, 1}), Answer(3, 1, {0, 0}, {1, 0})}, {"CATS", "CUP"}),
         {3, 3, 4}},
        {"2 free cells",
         Small({u"CAT", u"DOG", u"@@S"},
               {Answer(3, 0, {0, 0}, {0, 1}), Answer(3, 1, {1, 0}, {0, 1}),
                Answer(3, 2, {0, 2}, {1, 0})},
               {"CAT", "DOG", "TGS"}),
         {0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoins(100);
        Open(c.level);
        std::vector<int> expected = c.blownByUse;
        if (expected.empty()) {
            const int free = int(std::ranges::count_if(
                State().LettersArray.Cells(),
                [](const LetterComponent* cell) { return !cell->IncludedInAnswers; }));
            expected = {free / 3, free / 3, free - 2 * (free / 3)};
        }
        for (int use = 0; use < 3; ++use) {
            const int before = Blown();
            Click(wind);
            EXPECT_EQ(Blown() - before, expected[use]) << "use " << use + 1;
            EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Hint", "Wind"}));
            EXPECT_EQ(Coins(), 100 - 20 * (use + 1)) << "every use is paid, even an empty one";
        }
        for (const LetterComponent* cell : State().LettersArray.Cells())
            EXPECT_EQ(cell->IsObstacle, !cell->IncludedInAnswers);
        EXPECT_FALSE(wind->IsInteractable());
        Click(wind);
        EXPECT_EQ(Coins(), 40);

        // The letters have flown off; a press on an empty cell starts no selection.
        Run(2.1);
        for (const LetterComponent* cell : State().LettersArray.Cells())
            EXPECT_EQ(cell->TextComponent()->GetObject()->ActiveSelf(), !cell->IsObstacle);
        const auto blown =
            std::ranges::find_if(State().LettersArray.Cells(),
                                 [](const LetterComponent* cell) { return cell->IsObstacle; });
        if (blown != State().LettersArray.Cells().end()) {
            ui.Events().QueuePointerDown((*blown)->Transform().Position());
            Frame();
            EXPECT_TRUE(view->Controller()->SelectedLetters().empty());
            ui.Events().QueuePointerUp((*blown)->Transform().Position());
            Frame();
        }
    }
    // The next level may be blown three times again.
    Open(Shipped(1));
    EXPECT_TRUE(wind->IsInteractable());
    EXPECT_EQ(wind->BlowCount(), 0);
}
