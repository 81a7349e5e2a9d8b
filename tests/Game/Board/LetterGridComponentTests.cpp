/*
 * Builds letter boards on a root of 1100 by 1100 units and checks the spacing, size and position
 * of the cells and the marking of those that belong to answers. The fixture joins the board to its
 * layout, Grid supplies predictable letters, and Create turns a letter grid into cells. Sizes and
 * positions are read after a frame or a forced rebuild has laid the cells out. The last test uses
 * the layout alone.
 */
#include "Game/Board/LetterGridComponent.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/UISystem.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;
using Engine::Object;

namespace {

// The smallest cell the board can be given: a label for the letter and null for the other part.
LetterComponent* PlainCell(Object* parent) {
    Object* cell = Object::Create("Cell", parent);
    auto* label = Object::Create("Letter", cell)->AddComponent<Engine::Label>();
    return cell->AddComponent<LetterComponent>(LetterComponent::Parts{label, nullptr});
}

struct LetterGridTest : ::testing::Test {
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    FlexibleGridLayout* layout = nullptr;
    LetterGridComponent* board = nullptr;

    // A board as wide as the width the gap formula is made for.
    LetterGridTest() {
        Object* root = Object::Create("Board");
        // Anchors and pivot in the lower left corner put the board's origin there, so positions
        // run from 0 to 1100 with y pointing up.
        root->Transform().anchorMin = root->Transform().anchorMax = {0, 0};
        root->Transform().pivot = {0, 0};
        root->Transform().sizeDelta = {1100, 1100};
        layout = root->AddComponent<FlexibleGridLayout>();
        board =
            root->AddComponent<LetterGridComponent>(LetterGridComponent::Parts{PlainCell, layout});
    }

    static LetterGrid Grid(int n) {
        LetterGrid grid(n);
        // Letters run along y first and wrap after Z. On a board of 8, cell (2, 5) has index 2 × 8
        // + 5 = 21 and so holds V.
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                grid.Characters(x, y) = char16_t(u'A' + (x * n + y) % 26);
        return grid;
    }
};

} // namespace

TEST_F(LetterGridTest, CellsAndGapsKeepTheirRatioAndCellXYIsChildXTimesNPlusY) {
    auto cells = board->Create(Grid(8));
    runtime.Step(1 / 60.0);
    // gap = 60 × 1060 / (110 × 8 + 60 × 7); the cell follows from the 1100 wide board.
    EXPECT_NEAR(layout->spacing.x, 48.923f, 1e-3f);
    // Taking 7 gaps of 48.923 and a border of 20 on both sides from 1100 leaves 717.54, which is 8
    // cells of 89.692.
    EXPECT_NEAR(layout->CellWidth(), 89.692f, 1e-3f);
    EXPECT_NEAR(layout->CellWidth() / layout->spacing.x, 110.0f / 60.0f, 1e-4f);
    const Object* root = board->GetObject();
    ASSERT_EQ(root->ChildCount(), 64);
    EXPECT_EQ(root->Child(2 * 8 + 5), cells(2, 5)->GetObject());
    EXPECT_EQ(cells(2, 5)->Letter, u'A' + 21);
    EXPECT_EQ(cells(2, 5)->TextComponent()->Text(), "V");
    EXPECT_EQ(cells(2, 5)->CurrentPosition, (Vector2Int{2, 5}));
    // Row 2 from the top, column 5 from the left, centred in its slot.
    const float pitch = layout->CellWidth() + layout->spacing.x;
    const Engine::Vector2 centre = cells(2, 5)->Transform().Position();
    // The first index is the row and the second the column, so x on screen comes from 5 and y from
    // 2. The pitch is 138.615, giving 20 + 693.08 + 44.85 = 757.92 across.
    EXPECT_NEAR(centre.x, 20 + 5 * pitch + layout->CellWidth() / 2, 1e-2f);
    EXPECT_NEAR(centre.y, 1100 - (20 + 2 * pitch + layout->CellWidth() / 2), 1e-2f);
}

TEST_F(LetterGridTest, AOneCellBoardHasTheGapOfNoNeighbours) {
    board->Create(Grid(1));
    // With n = 1 the term for the gaps, 60 × (n − 1), is 0, so the gap is 63600 / 110 = 578.18.
    EXPECT_NEAR(layout->spacing.x, 60.0f * 1060 / 110, 1e-3f);
}

TEST_F(LetterGridTest, CrossingAnswersMarkTheirCellsAndARebuildInTheSameFrameLeavesOneBoard) {
    LetterGrid grid = Grid(4);
    // Each answer has a length, a number, a start and a step. The first covers (0, 0), (1, 1), (2,
    // 2) and the second (0, 2), (1, 2), (2, 2).
    grid.Answers.emplace_back(3, 0, Vector2Int{0, 0}, Vector2Int{1, 1});
    grid.Answers.emplace_back(3, 1, Vector2Int{0, 2}, Vector2Int{1, 0});
    board->Create(Grid(5));
    // No frame runs between the two calls, so the 25 cells of the first board must be detached at
    // once, or the count below would be 41.
    auto cells = board->Create(grid);
    EXPECT_EQ(board->GetObject()->ChildCount(), 16);
    int included = 0;
    for (LetterComponent* cell : cells.Cells())
        included += cell->IncludedInAnswers;
    EXPECT_EQ(included, 5); // 3 + 3 cells, (2, 2) shared
    EXPECT_TRUE(cells(2, 2)->IncludedInAnswers);
    EXPECT_FALSE(cells(3, 0)->IncludedInAnswers);
}

TEST_F(LetterGridTest, AFixedColumnLayoutAddsTheRowsItNeeds) {
    layout->gridType = GridType::FixedColumn;
    layout->columns = 3;
    for (int i = 0; i < 10; ++i)
        Object::Create("Child", layout->GetObject());
    layout->SetDirty();
    Engine::LayoutSystem::ForceRebuild(layout->Transform());
    // Ten children in three columns need four rows, the last holding one child. The height is then
    // split into four parts of 275.
    EXPECT_EQ(layout->rows, 4);
    EXPECT_NEAR(layout->CellHeight(), 1100.0f / 4, 1e-3f);
}
