// The rotate hint through the frame loop: the board turns a quarter clockwise with its answers,
// found lines, dots and hint line, and stays playable on the turned board.
#include "HintFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"

#include <cmath>
#include <map>

using namespace Halvane::Quillory;
using Engine::Vector2;
using HintTests::HintTest;

namespace {

constexpr double k_turn = 0.8; // a turn and a little more

struct RotateHintTest : HintTest {
    // Where each grid position is drawn, and which cell is there.
    std::map<std::pair<int, int>, Vector2> Slots() const {
        std::map<std::pair<int, int>, Vector2> slots;
        const auto& cells = State().LettersArray;
        for (int x = 0; x < cells.Rows(); ++x)
            for (int y = 0; y < cells.Columns(); ++y)
                slots[{x, y}] = cells(x, y)->Transform().Position();
        return slots;
    }
    float LinesAngle() const {
        return view->GetObject()->Find("Board/Card/Lines")->Transform().localRotation;
    }
};

} // namespace

TEST_F(RotateHintTest, FourTurnsBringEveryCellAnswerLineAndDotBackAndEachTurnIsClockwise) {
    Open(Shipped(0));
    DragWord(0);   // a found line over word 0
    Click(letter); // a dot on word 1
    Click(word);   // the hint line over word 1
    Run(0.6);
    const int n = State().GridSize;
    const auto slots = Slots();
    const LetterGrid grid = State().Grid;
    const auto cells = State().LettersArray;

    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const LetterGrid before = State().Grid;
        const auto previous = State().LettersArray;
        Click(rotate);
        Run(k_turn);
        const auto& now = State().LettersArray;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                // Clockwise: the left column comes to the top row, read from the bottom.
                ASSERT_EQ(now(x, y), previous(n - 1 - y, x));
                EXPECT_EQ(now(x, y)->CurrentPosition, (Vector2Int{x, y}));
                EXPECT_LT(Vector2::Distance(now(x, y)->Transform().Position(), slots.at({x, y})),
                          0.5f);
            }
        for (int i = 0; i < int(before.Answers.size()); ++i) {
            const AnswerPosition &was = before.Answers[i], &is = State().Grid.Answers[i];
            EXPECT_EQ(is.StartPosition(),
                      (Vector2Int{was.StartPosition().y, n - 1 - was.StartPosition().x}));
            // The answer still spells its word on the turned cells.
            const std::string& word = State().Info.AnswerWordListNormalized[i];
            for (int k = 0; k < is.Length; ++k) {
                const Vector2Int p = is.StartPosition() + is.NormalizedDelta() * k;
                EXPECT_EQ(char(Cell(p)->Letter), word[k]);
            }
        }
        EXPECT_LT(LineOffBy(FoundLine(0), 0), 1.0f);
        EXPECT_LT(LineOffBy(HintLine(), 1), 1.0f);
        ASSERT_EQ(Dots().size(), 1u);
        EXPECT_LT(Vector2::Distance(Dots()[0]->Transform().Position(),
                                    Centre(State().Grid.Answers[1].StartPosition())),
                  0.5f);
        // Letters stand upright again.
        EXPECT_EQ(Cell({0, 0})->TextComponent()->Transform().WorldRotation(), 0);
    }
    EXPECT_EQ(State().Grid, grid);
    EXPECT_EQ(State().LettersArray, cells);
    EXPECT_NEAR(std::remainder(LinesAngle(), 360.0f), 0, 0.01f);
}

TEST_F(RotateHintTest, AfterATurnAWordIsFoundByDraggingOnTheTurnedBoard) {
    Open(Shipped(0));
    const int n = State().GridSize;
    const AnswerPosition was = State().Grid.Answers[0];
    Click(rotate);
    Run(k_turn);
    const Vector2Int start{was.StartPosition().y, n - 1 - was.StartPosition().x};
    const Vector2Int step{was.NormalizedDelta().y, -was.NormalizedDelta().x};
    const Vector2Int last = start + step * (was.Length - 1);
    Drag(Centre(start), Centre(last));
    ASSERT_TRUE(State().SolvedMarks[0]);
    EXPECT_LT(LineOffBy(FoundLine(0), 0), 1.0f);
    EXPECT_TRUE(ShowsFound(0, FoundLineColour(0)));
}

TEST_F(RotateHintTest, AClickWhileTheBoardTurnsDoesNothing) {
    Open(Shipped(0));
    Click(rotate);
    const LetterGrid once = State().Grid;
    Run(0.3);
    Click(rotate);
    EXPECT_EQ(State().Grid, once);
    Run(k_turn);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Hint"});
    EXPECT_TRUE(rotate->IsInteractable());
    Click(rotate);
    EXPECT_NE(State().Grid, once);
}
