// Layout groups: what they do to their children, the two-phase contract for custom groups,
// laziness, and the aspect-ratio fitter.
#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/UI/VerticalLayoutGroup.h"

#include <string>
#include <vector>

namespace {

using Engine::Rect;
using Engine::Vector2;

class LayoutGroupTest : public TestSupport::UIFixture {
protected:
    // The child's rectangle in its parent's space, measured from the parent's top left, y down.
    static Rect FromTopLeft(Engine::Object* child) {
        // Takes the child's top left (corner 1) and bottom right (corner 3) from world space into
        // the parent's space. Subtracting the parent's own x and top edge makes the result
        // independent of its pivot, and turns y round: in a parent from 0 to 500, a child whose
        // top is at 470 gets y = 30.
        auto& t = child->Transform();
        Rect parent = t.ParentTransform()->LocalRect();
        auto corners = t.WorldCorners();
        auto toParent = t.ParentTransform()->WorldToLocal();
        Vector2 tl = toParent.Apply(corners[1]), br = toParent.Apply(corners[3]);
        return {tl.x - parent.x, parent.y + parent.height - tl.y, br.x - tl.x, tl.y - br.y};
    }
    static void ExpectRect(Rect actual, Rect expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
        EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
        EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
    }
    // Axis 0 is the width and axis 1 the height. The sizes go into a LayoutElement, not the
    // transform, so the group has to read them from there.
    Engine::Object* Child(Engine::Object* parent, float preferredW, float preferredH,
                          float flexibleW = -1) {
        Engine::Object* o = Engine::Object::Create("Child", parent);
        auto* e = o->AddComponent<Engine::LayoutElement>();
        e->SetPreferredSize(0, preferredW);
        e->SetPreferredSize(1, preferredH);
        e->SetFlexibleSize(0, flexibleW);
        return o;
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenInsidePaddingWithSpacing) {
    Engine::Object* box = Place(canvasObject, "Box", 0, 0, 300, 500);
    auto* group = box->AddComponent<Engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected rectangles show: x starts at 10, the
    // width is 300 - 10 - 20 = 270, and the first child is 30 below the top.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // Width is forced to expand and height is not, so both children become 270 wide but keep their
    // preferred heights, although the box has room to spare.
    group->SetChildForceExpand(true, false);
    auto* a = Child(box, 100, 50);
    auto* b = Child(box, 80, 70);
    Frame();
    ExpectRect(FromTopLeft(a), {10, 30, 270, 50}, "first");
    // 30 padding + 50 first child + 5 spacing = 85.
    ExpectRect(FromTopLeft(b), {10, 85, 270, 70}, "second");
    EXPECT_NEAR(group->PreferredHeight(), 30 + 50 + 5 + 70 + 40, 0.01f);
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesSurplusByFlexibleSize) {
    Engine::Object* box = Place(canvasObject, "Box", 0, 0, 400, 100);
    auto* group = box->AddComponent<Engine::HorizontalLayoutGroup>();
    // Without forced expansion the surplus goes by flexible size alone, and the children keep
    // their height of 40. Centred in 100 that puts them at y = 30.
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    auto* fixed = Child(box, 100, 40, 0);
    auto* one = Child(box, 50, 40, 1);
    auto* three = Child(box, 50, 40, 3);
    Frame();
    // 200 units of surplus: a quarter to the first flexible child, three quarters to the other.
    ExpectRect(FromTopLeft(fixed), {0, 30, 100, 40}, "fixed");
    // 50 preferred + 200 × 1/4 = 100 wide, starting where the fixed child ends.
    ExpectRect(FromTopLeft(one), {100, 30, 100, 40}, "flexible 1");
    // 50 preferred + 200 × 3/4 = 200 wide, which uses up the box exactly.
    ExpectRect(FromTopLeft(three), {200, 30, 200, 40}, "flexible 3");
}

TEST_F(LayoutGroupTest, GroupsWithoutChildControlOnlyMoveChildrenAndAlignThem) {
    Engine::Object* box = Place(canvasObject, "Box", 0, 0, 500, 100);
    auto* group = box->AddComponent<Engine::HorizontalLayoutGroup>();
    // With control off the sizes given to Place stay as they are, and the children need no
    // LayoutElement.
    group->SetChildControl(false, false);
    group->SetChildForceExpand(false, false);
    group->SetSpacing(10);
    group->SetChildAlignment(Engine::TextAnchor::LowerCenter);
    auto* a = Place(box, "A", 0, 0, 100, 20);
    auto* b = Place(box, "B", 0, 0, 60, 50);
    Frame();
    // The row is 100 + 10 + 60 = 170 wide, so it starts at (500 - 170) / 2 = 165, and b follows at
    // 165 + 100 + 10 = 275. Lower alignment puts each bottom edge at 100, hence y = 80 and y = 50.
    ExpectRect(FromTopLeft(a), {165, 80, 100, 20}, "a");
    ExpectRect(FromTopLeft(b), {275, 50, 60, 50}, "b");
}

TEST_F(LayoutGroupTest, GridWithFixedColumnsFillsRowsFromTheTopLeft) {
    Engine::Object* box = Place(canvasObject, "Grid", 0, 0, 400, 400);
    auto* grid = box->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetPadding({5, 5, 5, 5});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    std::vector<Engine::Object*> cells;
    // The cells are created without a size; the grid gives them its cell size. Ten cells in three
    // columns need four rows, the last holding one cell.
    for (int i = 0; i < 10; ++i)
        cells.push_back(Engine::Object::Create("Cell", box));
    Frame();
    ExpectRect(FromTopLeft(cells[0]), {5, 5, 100, 50}, "0");
    // Index 4 is column 1, row 1: x = 5 + 110 and y = 5 + 70, one cell plus one spacing along each
    // axis.
    ExpectRect(FromTopLeft(cells[4]), {115, 75, 100, 50}, "4");
    // Index 9 is column 0, row 3: y = 5 + 3 × 70 = 215.
    ExpectRect(FromTopLeft(cells[9]), {5, 215, 100, 50}, "9: a fourth row");
    EXPECT_NEAR(grid->PreferredHeight(), 5 + 4 * 50 + 3 * 20 + 5, 0.01f);
}

// A custom group in the style of a board layout: everything happens in the vertical input
// step, after the base horizontal step collected the children.
class EvenGrid : public Engine::LayoutGroup {
public:
    // Must stay above zero, since the layout divides by it.
    int columns = 2;
    std::vector<std::string> calls;
    void CalculateLayoutInputHorizontal() override {
        // The base step fills RectChildren, which the vertical step reads; without this call there
        // would be nothing current to place.
        LayoutGroup::CalculateLayoutInputHorizontal();
        calls.push_back("input x");
    }
    void CalculateLayoutInputVertical() override {
        calls.push_back("input y");
        Vector2 size = RectSize();
        float w = size.x / columns;
        // Rounds up so that a partly filled last row counts: three children in two columns give (3
        // + 1) / 2 = 2 rows.
        int rows = (int(RectChildren().size()) + columns - 1) / columns;
        // With no children there are no rows, and the height must not be divided by zero.
        float h = rows > 0 ? size.y / rows : 0;
        for (std::size_t i = 0; i < RectChildren().size(); ++i) {
            // Index 2 in two columns is column 0, row 1. The division of the index drops the
            // remainder before the product is taken, so cells of one row share the same y.
            SetChildAlongAxis(*RectChildren()[i], 0, w * float(i % columns), w);
            SetChildAlongAxis(*RectChildren()[i], 1, h * float(i / columns), h);
        }
    }
    // Both set steps just record their call, because the children were already placed in the
    // vertical input step.
    void SetLayoutHorizontal() override { calls.push_back("set x"); }
    void SetLayoutVertical() override { calls.push_back("set y"); }
};

TEST_F(LayoutGroupTest, CustomGroupsFollowTheTwoPhaseOrderAndRunOnlyWhenSomethingChanged) {
    Engine::Object* box = Place(canvasObject, "Board", 0, 0, 200, 100);
    auto* group = box->AddComponent<EvenGrid>();
    std::vector<Engine::Object*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(Engine::Object::Create("Cell", box));
    // Three live cells remain, so the 200 × 100 board splits into two columns and two rows of 100
    // × 50. The third object then takes slot 1, not slot 2.
    cells[1]->SetActive(false);
    Frame();
    // The horizontal axis is finished, input and setting, before the vertical one begins. A group
    // can therefore rely on its final width when it works out heights.
    EXPECT_EQ(group->calls, (std::vector<std::string>{"input x", "set x", "input y", "set y"}));
    ExpectRect(FromTopLeft(cells[2]), {100, 0, 100, 50}, "inactive cells take no slot");
    ExpectRect(FromTopLeft(cells[3]), {0, 50, 100, 50}, "third live cell");

    // Clearing the record first means that whatever it holds afterwards comes from the next frame.
    group->calls.clear();
    Frame();
    EXPECT_TRUE(group->calls.empty()) << "an unchanged layout is not rebuilt";

    // The size is written straight to the transform without telling the group, so the layout must
    // find the change itself.
    box->Transform().sizeDelta = {400, 100};
    Frame();
    EXPECT_EQ(group->calls.size(), 4u) << "a new size rebuilds";
    ExpectRect(FromTopLeft(cells[2]), {200, 0, 200, 50}, "after resize");

    group->calls.clear();
    cells[1]->SetActive(true);
    Frame();
    // Four calls are one complete pass; a second pass in the same frame would give eight.
    EXPECT_EQ(group->calls.size(), 4u) << "a child list change rebuilds";
}

TEST_F(LayoutGroupTest, NestedGroupsAreLaidOutInOnePass) {
    Engine::Object* outer = Place(canvasObject, "Outer", 0, 0, 300, 300);
    auto* column = outer->AddComponent<Engine::VerticalLayoutGroup>();
    column->SetChildForceExpand(true, false);
    Engine::Object* row = Engine::Object::Create("Row", outer);
    // The row is both a child of the column and a group of its own, so its preferred height has to
    // be known before the column can place what follows it.
    row->AddComponent<Engine::HorizontalLayoutGroup>()->SetChildForceExpand(true, false);
    auto* a = Child(row, 40, 60);
    auto* b = Child(row, 40, 80);
    auto* below = Child(outer, 10, 20);
    // A single frame must settle both levels; a layout that needed a second one to pass sizes up
    // and down would fail here.
    Frame();
    // The row takes its children's tallest height; both halves share the outer width.
    ExpectRect(FromTopLeft(row), {0, 0, 300, 80}, "row");
    // The two children want 80 of 300 units, and forced expansion shares the remaining 220
    // equally: 40 + 110 = 150.
    ExpectRect(FromTopLeft(a), {0, 0, 150, 60}, "a");
    ExpectRect(FromTopLeft(b), {150, 0, 150, 80}, "b");
    ExpectRect(FromTopLeft(below), {0, 80, 300, 20}, "below");
}

TEST_F(LayoutGroupTest, AspectRatioFitterModes) {
    Engine::Object* parent = Place(canvasObject, "Parent", 0, 0, 400, 200);
    // The fitted object starts at 100 × 80 in a 400 × 200 parent, and the ratio is width / height.
    // Width control gives 100 / 2 = 50 high, height control 80 × 2 = 160 wide. At ratio 1, fitting
    // takes the smaller parent side (200 × 200) and enveloping the larger (400 × 400).
    const struct {
        Engine::AspectRatioFitter::Mode mode;
        float ratio;
        Vector2 size;
    } cases[] = {
        {Engine::AspectRatioFitter::Mode::WidthControlsHeight, 2, {100, 50}},
        {Engine::AspectRatioFitter::Mode::HeightControlsWidth, 2, {160, 80}},
        {Engine::AspectRatioFitter::Mode::FitInParent, 1, {200, 200}},
        {Engine::AspectRatioFitter::Mode::EnvelopeParent, 1, {400, 400}},
        {Engine::AspectRatioFitter::Mode::FitInParent, 4, {400, 100}},
        {Engine::AspectRatioFitter::Mode::EnvelopeParent, 0, {100, 80}}, // no ratio: unchanged
    };
    for (const auto& c : cases) {
        Engine::Object* o = Place(parent, "Fitted", 0, 0, 100, 80);
        o->Transform().pivot = {0.5f, 0.5f};
        auto* fitter = o->AddComponent<Engine::AspectRatioFitter>();
        fitter->aspectRatio = c.ratio;
        fitter->aspectMode = c.mode;
        Frame();
        Vector2 size = o->Transform().LocalRect().Size();
        EXPECT_NEAR(size.x, c.size.x, 0.01f) << int(c.mode) << " " << c.ratio;
        EXPECT_NEAR(size.y, c.size.y, 0.01f) << int(c.mode) << " " << c.ratio;
        bool fillsParent = c.mode == Engine::AspectRatioFitter::Mode::FitInParent ||
                           c.mode == Engine::AspectRatioFitter::Mode::EnvelopeParent;
        // The modes driven by the object's own side are checked for size alone. With a ratio of 0
        // nothing is fitted, so there is no centring to expect.
        if (fillsParent && c.ratio > 0) {
            auto corners = o->Transform().WorldCorners();
            EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 200, 0.01f) << "centred";
            EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 100, 0.01f) << "centred";
        }
        // The object goes before the next case, so the parent holds one fitted child at a time.
        Engine::Object::Destroy(o);
        Frame();
    }
}

} // namespace
