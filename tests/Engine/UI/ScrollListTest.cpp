// Scroll views (drag, inertia, elastic edges, wheel) and the recycling list on top of them.
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UIFixture.h"

#include <map>
#include <set>
#include <vector>

namespace {

using Engine::Vector2;

// An item source with a pool, and a data source that remembers what each cell shows.
class Cells : public Engine::Component,
              public Engine::IRecyclingItemSource,
              public Engine::IRecyclingDataSource {
public:
    int created = 0;
    int provided = 0;
    // The last index given to each object. Entries stay when a cell goes back to the pool, so a
    // reader must check that the cell is still live, as Visible does.
    std::map<Engine::Object*, int> shown;
    std::vector<Engine::Object*> pool;

    // Hands out the cell returned last, switched on again, and makes a new one only when the pool
    // is empty; created therefore counts the cells that reuse could not cover.
    Engine::Object* GetObject(int) override {
        if (!pool.empty()) {
            Engine::Object* o = pool.back();
            pool.pop_back();
            o->SetActive(true);
            return o;
        }
        ++created;
        // The base class must be named here, because GetObject(int) hides the component's own
        // GetObject.
        Engine::Object* o = Engine::Object::Create("Cell", Component::GetObject());
        o->AddComponent<Engine::Image>();
        return o;
    }
    // Switching the cell off takes it out of sight while it waits; GetObject switches it on again.
    void ReturnObject(Engine::RectTransform& t) override {
        t.GetObject()->SetActive(false);
        pool.push_back(t.GetObject());
    }
    void ProvideData(Engine::RectTransform& t, int idx) override {
        ++provided;
        shown[t.GetObject()] = idx;
    }
};

class ScrollListTest : public TestSupport::UIFixture {
protected:
    ScrollListTest() {
        // The view spans y 100 to 600. With rows 100 high, exactly five fit when the scroll offset
        // is a multiple of 100.
        view = Place(canvasObject, "View", 100, 100, 400, 500);
        view->AddComponent<Engine::Image>();
        view->AddComponent<Engine::RectMask>();
        content = Engine::Object::Create("Content", view);
        scroll = view->AddComponent<Engine::ScrollView>();
        scroll->content = &content->Transform();
        cells = view->AddComponent<Cells>();
        list = view->AddComponent<Engine::RecyclingScrollList>();
        list->cellSize = {0, 100};
        list->SetItemSource(cells);
        list->SetDataSource(cells);
    }
    float Scrolled() const { return content->Transform().anchoredPosition.y; }
    // Presses, moves in equal parts with one frame each, and releases at the last position. The
    // frame after each move gives the scroll view a time step to measure speed by: 300 units in 10
    // steps is 30 units a frame, about 1800 a second.
    void Drag(Vector2 from, Vector2 to, int steps) {
        ui->Events().QueuePointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            ui->Events().QueuePointerMove(Vector2::Lerp(from, to, float(i) / steps));
            Frame();
        }
        ui->Events().QueuePointerUp(to);
        Frame();
    }
    // Indices shown by the live cells, and that each sits where its index says.
    std::set<int> Visible() {
        // Counts an object only if it is active and the list names that same object for the index,
        // which leaves out pooled cells and old entries.
        std::set<int> indices;
        for (auto& [object, index] : cells->shown)
            if (object->ActiveSelf() && list->CellAt(index) == &object->Transform())
                indices.insert(index);
        return indices;
    }

    Engine::Object* view;
    Engine::Object* content;
    Engine::ScrollView* scroll;
    Cells* cells;
    Engine::RecyclingScrollList* list;
};

TEST_F(ScrollListTest, LiveCellsStayBoundedByTheViewAndAreReused) {
    list->SetTotalCount(100);
    list->RefillCells(0);
    Frame();
    EXPECT_EQ(Visible(), (std::set<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 30; ++i) {
        // One event of -3 moves the content by 180 units, 60 for each wheel unit.
        ui->Events().QueueScroll({300, 300}, {0, -3});
        Frame();
        // Six, because an offset that is no multiple of 100 cuts a row at both ends: at 180 the
        // view covers rows 1 to 6.
        EXPECT_LE(list->LiveCellCount(), 6);
    }
    EXPECT_NEAR(Scrolled(), 30 * 180, 0.01f);
    // 30 events of 180 make 5400, which is row 54 at 100 a row. The end lies at 10000 - 500 =
    // 9500, so the wheel never meets the edge here.
    EXPECT_EQ(*Visible().begin(), 54);
    EXPECT_LE(cells->created, 6) << "cells are recycled, not made anew";
    // Each live cell stands in its row: the first visible one at the top of the view.
    Engine::RectTransform* first = list->CellAt(54);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->WorldCorners()[1].y, 600, 0.01f);
}

TEST_F(ScrollListTest, RefillFromAnIndexAndRefreshFillCellsAgain) {
    list->columns = 2;
    list->SetTotalCount(41);
    list->RefillCells(20);
    Frame();
    // With two columns, index 20 is in row 10, and 10 rows of 100 give 1000.
    EXPECT_NEAR(Scrolled(), 1000, 0.01f);
    EXPECT_EQ(*Visible().begin(), 20);
    EXPECT_EQ(Visible().size(), 10u); // five rows of two
    int before = cells->provided;
    list->RefreshCells();
    // A refresh asks for the data of each live cell once and does not move the list.
    EXPECT_EQ(cells->provided - before, list->LiveCellCount());

    list->RefillCells(40); // the last row cannot scroll to the top: the list ends at the bottom
    Frame();
    // 41 items in two columns need 21 rows, 2100 units. Index 40 is in row 20 and would ask for
    // 2000, but the offset ends at 2100 - 500 = 1600.
    EXPECT_NEAR(Scrolled(), 2100 - 500, 0.01f);
    EXPECT_TRUE(Visible().contains(40));
    list->SetTotalCount(3);
    Frame();
    // Three items fill two rows, less than the view, so the old offset of 1600 can't stay and the
    // list returns to its start.
    EXPECT_EQ(Visible(), (std::set<int>{0, 1, 2}));
}

TEST_F(ScrollListTest, ReleasedContentCoastsThenStopsAndSpringsBackFromTheEdges) {
    list->SetTotalCount(100);
    list->RefillCells(0);
    Frame();
    Drag({300, 200}, {300, 500}, 10); // a quick upward fling
    float released = Scrolled();
    EXPECT_GT(scroll->Velocity().y, 100);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_GT(Scrolled(), released) << "inertia carries on";
    for (int i = 0; i < 600; ++i)
        Frame();
    // The speed must become exactly zero, not just small, within ten seconds.
    EXPECT_EQ(scroll->Velocity().y, 0) << "and dies out";

    list->RefillCells(0);
    Frame();
    Drag({300, 500}, {300, 200}, 6); // pull down past the top edge
    EXPECT_LT(Scrolled(), 0);
    // The finger moves 300 units, so without resistance the content would be at -300.
    EXPECT_GT(Scrolled(), -300) << "the edge resists";
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(Scrolled(), 0, 0.5f) << "and springs back";
}

TEST_F(ScrollListTest, DestroyedSourcesAreDroppedSafely) {
    list->SetTotalCount(100);
    list->RefillCells(0);
    Frame();
    // Destroys only the component that is both item source and data source; the view and the list
    // live on. The test doesn't use cells after this.
    Engine::Object::Destroy(cells);
    Frame();
    ui->Events().QueueScroll({300, 300}, {0, -5});
    Frame();
    list->RefillCells(10);
    list->RefreshCells();
    Frame();
    // Refilling and refreshing with no sources must leave the list empty instead of calling the
    // destroyed component.
    EXPECT_EQ(list->LiveCellCount(), 0);
}

} // namespace
