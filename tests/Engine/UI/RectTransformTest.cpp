// Rect transforms: anchors and pivots to rectangles, and screen/local conversions through
// chains of rotations and scales.
#include "Engine/UI/UIFixture.h"

#include <cmath>

namespace {

using Engine::Rect;
using Engine::Vector2;

class RectTransformTest : public TestSupport::UIFixture {};

// One placement and the rectangle it must give. The first five values are copied to the transform
// fields of the same names.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // in the parent's space (parent 400 × 200 at the origin)
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangle) {
    // The size is the anchor span times the parent size plus sizeDelta, and the pivot point lies
    // at the same fraction between the anchors, moved by anchoredPosition. For "stretched inset"
    // that is 400 - 40 = 360 by 200 - 20 = 180 around (200, 100), so the corner is at (20, 10).
    // Anchors outside 0 to 1 are not clamped: -1 to 0 puts the rectangle one parent width to the
    // left.
    const RectCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {150, 75, 100, 50}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {290, 140, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 200}},
        {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 360, 180}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 140, 400, 60}},
        {"pivot moves with offset",
         {0.5f, 0},
         {0.5f, 0},
         {0, 0},
         {5, 0},
         {20, 20},
         {205, 0, 20, 20}},
        {"half anchors", {0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {100, 0, 200, 100}},
        {"slid out left", {-1, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-400, 0, 400, 200}},
    };
    // The parent sits at the canvas origin, so world corners can be compared with parent
    // coordinates directly.
    Engine::Object* parent = Place(canvasObject, "Parent", 0, 0, 400, 200);
    for (const auto& c : cases) {
        Engine::Object* o = Engine::Object::Create(c.name, parent);
        auto& t = o->Transform();
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.anchoredPosition;
        t.sizeDelta = c.sizeDelta;
        // No frame has run since the fields were set; the corners must follow from their current
        // values.
        auto corners = t.WorldCorners();
        EXPECT_NEAR(corners[0].x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(corners[0].y, c.expected.y, 1e-3) << c.name;
        EXPECT_NEAR(corners[2].x, c.expected.x + c.expected.width, 1e-3) << c.name;
        EXPECT_NEAR(corners[2].y, c.expected.y + c.expected.height, 1e-3) << c.name;
    }
}

TEST_F(RectTransformTest, ScreenAndLocalPointsRoundTripThroughRotationsAndScales) {
    Engine::Object* board = Place(canvasObject, "Board", 300, 500, 400, 400);
    // Rotation and scale work about the pivot, so both objects turn around their middle, and local
    // points of the 80 × 80 cell run from -40 to 40.
    board->Transform().pivot = {0.5f, 0.5f};
    Engine::Object* cell = Place(board, "Cell", 50, 50, 80, 80);
    cell->Transform().pivot = {0.5f, 0.5f};
    // From no change at all, through a plain quarter turn, to chains where both levels turn and
    // scale. In the third the scales cancel out, 2 × 0.5 = 1, while the angles do not.
    const struct {
        float boardRotation, boardScale, cellRotation, cellScale;
    } chains[] = {{0, 1, 0, 1}, {90, 1, 0, 1}, {37, 2, -12, 0.5f}, {180, 0.75f, 45, 1.5f}};
    for (const auto& chain : chains) {
        board->Transform().localRotation = chain.boardRotation;
        board->Transform().localScale = {chain.boardScale, chain.boardScale};
        cell->Transform().localRotation = chain.cellRotation;
        cell->Transform().localScale = {chain.cellScale, chain.cellScale};
        for (Vector2 local : {Vector2{0, 0}, Vector2{30, -10}, Vector2{-40, 40}}) {
            // The point goes through cell and board to the screen and back, so an inverse that
            // undoes the two levels in the wrong order shows up as soon as both are turned.
            Vector2 screen = cell->Transform().LocalToScreen(local);
            Vector2 back = cell->Transform().ScreenToLocal(screen);
            EXPECT_NEAR(back.x, local.x, 1e-2) << chain.boardRotation;
            EXPECT_NEAR(back.y, local.y, 1e-2) << chain.boardRotation;
        }
        // The pivot's world position is where a pointer on the cell's centre lands.
        EXPECT_TRUE(cell->Transform().ContainsScreenPoint(cell->Transform().Position()));
        // Uniform scales multiply along the chain and rotation keeps lengths. The middle of the
        // right edge, 40 units out, thus ends 40 × 0.75 × 1.5 = 45 from the pivot in the last
        // chain.
        float scale = chain.boardScale * chain.cellScale;
        Vector2 edge = cell->Transform().LocalToScreen({40, 0});
        EXPECT_NEAR(Vector2::Distance(edge, cell->Transform().Position()), 40 * scale, 1e-2);
    }
}

TEST_F(RectTransformTest, QuarterTurnOfTheParentTurnsTheChildsOffset) {
    Engine::Object* board = Place(canvasObject, "Board", 500, 500, 200, 200);
    board->Transform().pivot = {0.5f, 0.5f};
    Engine::Object* cell = Engine::Object::Create("Cell", board);
    cell->Transform().anchoredPosition = {50, 0};
    // Positive angles turn counter-clockwise: the offset (50, 0) becomes (0, 50), which added to
    // the board's pivot at (500, 500) gives (500, 550).
    board->Transform().localRotation = 90;
    Vector2 p = cell->Transform().Position();
    EXPECT_NEAR(p.x, 500, 1e-3);
    EXPECT_NEAR(p.y, 550, 1e-3);
}

TEST_F(RectTransformTest, DegenerateScalesAndSizesDoNotBreakConversionsOrDrawing) {
    Engine::Object* o = Place(canvasObject, "Flat", 10, 10, 0, 0);
    // A scale of zero on one axis already leaves no inverse, and NaN and infinity would spread
    // through the arithmetic, so these cover the ways a conversion can lose its meaning.
    for (Vector2 scale : {Vector2{0, 0}, Vector2{0, 1}, Vector2{NAN, 1}, Vector2{INFINITY, 1}}) {
        o->Transform().localScale = scale;
        // The value itself means nothing for such a scale; the call just has to return.
        Vector2 local = o->Transform().ScreenToLocal({20, 20});
        (void)local;
        // A pointer far from an object of no size must miss it, even when the conversion has no
        // proper answer.
        EXPECT_FALSE(o->Transform().ContainsScreenPoint({500, 500}));
        // Drawing has to cope with the same transform.
        Frame();
    }
}

} // namespace
