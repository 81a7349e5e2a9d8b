// Drags through the frame loop with pointer events at cell positions: which cells a drag
// selects, in which direction, and how far.
#include "GameplaceFixture.h"

#include <cmath>
#include <numbers>

using namespace GameplaceTests;
using Engine::Vector2;
using Halvane::Quillory::Vector2Int;

namespace {

Vector2 Along(Vector2 from, float degrees, float length) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return from + Vector2{std::cos(r), std::sin(r)} * length;
}

} // namespace

TEST_F(GameplaceTest, AStraightDragTakesTheNextCellOnceTheFingerIsWithinHalfACellOfIt) {
    Open(SmallLevel());
    int changes = 0;
    parts.events->OnSelectedLettersChanged.Add([&](const auto&) { ++changes; });
    const Vector2 start = Centre(0, 0);
    Press(start);
    // The cell k places to the right joins when drag length + half a cell width passes k pitches.
    const float half = CellWidth() / 2;
    for (int k = 1; k <= 4; ++k) {
        MoveTo(start + Vector2{k * Pitch() - half - 2, 0});
        EXPECT_EQ(Selection().size(), std::size_t(k)) << "short of cell " << k;
        MoveTo(start + Vector2{k * Pitch() - half + 2, 0});
        ASSERT_EQ(Selection().size(), std::size_t(k + 1)) << "at cell " << k;
        EXPECT_EQ(Selection().back(), (Vector2Int{0, k}));
    }
    EXPECT_EQ(parts.selectedLetters->Letters().substr(0, 3), "CAT");
    EXPECT_EQ(changes, 4);
    // Beyond the last cell the selection stays, and the drag line ends at that cell's centre.
    MoveTo(start + Vector2{7 * Pitch(), 0});
    EXPECT_EQ(Selection().size(), 5u);
    EXPECT_NEAR(parts.dragLine->Transform().sizeDelta.y, 4 * Pitch(), 0.01f);
    EXPECT_EQ(played, (std::vector<std::string>(5, "Note")));
    Release(start + Vector2{7 * Pitch(), 0});
    EXPECT_TRUE(Selection().empty());
}

TEST_F(GameplaceTest, TheNearestOfTheEightDirectionsWinsAndATieGoesToTheEarlierOne) {
    Open(SmallLevel());
    struct Case {
        float degrees;
        Vector2Int second; // the cell after the first, from (2, 2)
    } cases[] = {
        {0, {2, 3}},
        {22.4f, {2, 3}},
        {22.5f, {2, 3}}, // a tie: the row comes first
        {22.6f, {1, 3}},
        {30, {1, 3}},
        {90, {1, 2}},
        {157.5f, {2, 1}},
        {202.5f, {3, 1}}, // a tie between left and down-left: down-left leads the
                          // list
        {247.5f, {3, 1}}, // down-left against down: down-left comes first
        {315, {3, 3}},
    };
    for (const Case& c : cases) {
        Press(Centre(2, 2));
        MoveTo(Along(Centre(2, 2), c.degrees, 1.5f * Pitch()));
        ASSERT_EQ(Selection().size(), 2u) << c.degrees << "°";
        EXPECT_EQ(Selection()[1], c.second) << c.degrees << "°";
        Release(Along(Centre(2, 2), c.degrees, 1.5f * Pitch()));
    }
}

TEST_F(GameplaceTest, APressAsNearToTwoCellsAsToEachOtherStartsOnTheEarlierCell) {
    Open(SmallLevel());
    struct Case {
        const char* between;
        std::vector<Vector2Int> cells; // the earliest first
    } cases[] = {
        {"two cells of a row", {{1, 1}, {1, 2}}},
        {"two cells of a column", {{1, 1}, {2, 1}}},
        {"four cells", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        Vector2 sum{};
        for (Vector2Int cell : c.cells)
            sum = sum + Centre(cell.x, cell.y);
        const Vector2 press = sum / float(c.cells.size());
        for (Vector2Int cell : c.cells)
            ASSERT_EQ(Vector2::Distance(Centre(cell.x, cell.y), press),
                      Vector2::Distance(Centre(c.cells[0].x, c.cells[0].y), press))
                << c.between << ": not an equal distance";
        Press(press);
        MoveTo(press + Vector2{0, 30}); // past the drag threshold, which starts the selection
        ASSERT_FALSE(Selection().empty()) << c.between;
        EXPECT_EQ(Selection()[0], c.cells[0]) << c.between;
        Release(press + Vector2{0, 30});
    }
}

TEST_F(GameplaceTest, ASelectionStopsBeforeABlownAwayCellAndTheLineAtTheLastCellBeforeIt) {
    Open(SmallLevel());
    Cell(0, 3)->IsObstacle = true;
    Drag({Centre(0, 0), Centre(0, 0) + Vector2{2.5f * Pitch(), 0},
          Centre(0, 0) + Vector2{6 * Pitch(), 0}});
    EXPECT_TRUE(parts.controller->CurrentState()->SolvedMarks[0]) << "C A T was selected";

    Cell(2, 3)->IsObstacle = true;
    Press(Centre(2, 0));
    MoveTo(Centre(2, 0) + Vector2{6 * Pitch(), 0});
    EXPECT_EQ(Selection(), (std::vector<Vector2Int>{{2, 0}, {2, 1}, {2, 2}}));
    const Engine::RectTransform& line = parts.dragLine->Transform();
    EXPECT_NEAR(line.sizeDelta.y, 2 * Pitch(), 0.01f);
    EXPECT_NEAR(line.Position().x, Centre(2, 1).x, 0.01f);
    Release(Centre(2, 0) + Vector2{6 * Pitch(), 0});

    // A drag that starts on a blown-away cell starts nothing.
    Run(1);
    Press(Centre(2, 3));
    MoveTo(Centre(2, 3) + Vector2{Pitch(), 0});
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(parts.selectedLetters->GetObject()->ActiveSelf());
    EXPECT_FALSE(parts.dragLine->GetObject()->ActiveSelf());
    Release(Centre(2, 3) + Vector2{Pitch(), 0});
}

TEST_F(GameplaceTest, ADragMayStartOnTheCardsMarginAndEndsWhereverTheButtonIsReleased) {
    Open(SmallLevel());
    const Engine::RectTransform& card = parts.input->Transform();
    const auto corners = card.WorldCorners();
    // Inside the card, beyond the top-left cell: that cell is the nearest.
    const Vector2 margin = corners[1] + Vector2{4, -4};
    Press(margin);
    MoveTo(margin + Vector2{Pitch() * 1.2f, 0});
    ASSERT_FALSE(Selection().empty());
    EXPECT_EQ(Selection().front(), (Vector2Int{0, 0}));
    // Released far outside the window: the drag ends and nothing stays selected.
    Release({-400, 3000});
    EXPECT_TRUE(Selection().empty());
    Run(0.3);
    EXPECT_FALSE(parts.dragLine->GetObject()->ActiveSelf());

    // A press above the card starts nothing.
    Press(corners[1] + Vector2{Pitch(), 20});
    MoveTo(corners[1] + Vector2{2 * Pitch(), -Pitch()});
    EXPECT_TRUE(Selection().empty());
    Release(corners[1] + Vector2{2 * Pitch(), -Pitch()});
}
