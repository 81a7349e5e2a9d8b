/*
 * Checks the order in which the view manager closes and opens views, with animations that end only
 * when a test calls Finish. Each recording view writes its step to the shared trace and keeps the
 * manager's callback, so a test can stop between two steps and see what has happened so far. The
 * fixture has three views, and its StartWith helpers bring the manager to a known stack and then
 * clear the trace. Callbacks that reach their end are counted in one number.
 */
#include "Game/Shell/ViewManager.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// Shared by the views of all the tests here, so SetUp has to clear it.
std::vector<std::string> s_trace;

// A view whose animations end when the test says so, to follow the manager's order of steps.
class RecordingView : public ViewBase {
public:
    // The parts can stay empty because both animations are overridden below.
    RecordingView() : ViewBase(ViewParts{}) {}
    void OpenAnim(Callback done) override {
        s_trace.push_back("open " + Name());
        // The view is active from the start of its opening, while closing hides it only at the
        // end, in the callback stored below.
        GetObject()->SetActive(true);
        m_pending = std::move(done);
    }
    void CloseAnim(Callback done) override {
        s_trace.push_back("close " + Name());
        // The view is hidden before the manager's callback runs, so a view opened by that callback
        // never finds this one still active.
        m_pending = [this, done = std::move(done)] {
            GetObject()->SetActive(false);
            if (done)
                done();
        };
    }
    // any_cast throws std::bad_any_cast unless the data holds exactly an int, as std::any(42)
    // does.
    void SetData(const std::any& data) override { received = std::any_cast<int>(data); }
    // Ends the running animation, which runs its callback.
    void Finish() {
        // The callback is taken out before it runs, because it may start another animation on this
        // view and store a new one. Emptying m_pending afterwards would lose that. With nothing
        // pending, Finish does nothing.
        auto done = std::exchange(m_pending, {});
        if (done)
            done();
    }
    int received = 0;

private:
    Callback m_pending;
};
// The manager's calls name a view by its type, so each needs a type of its own. AbsentView is
// never added to an object, which makes it the view that can't be found.
struct MenuView : RecordingView {};
struct LevelsView : RecordingView {};
struct PuzzleView : RecordingView {};
struct AbsentView : RecordingView {};

struct ViewManagerTest : ::testing::Test {
    Engine::Runtime runtime;
    ViewManager* manager = nullptr;
    MenuView* menu = nullptr;
    LevelsView* levels = nullptr;
    PuzzleView* puzzle = nullptr;
    int completed = 0;

    void SetUp() override {
        s_trace.clear();
        Engine::Object::Create("Views")->AddComponent<ViewManager>();
        menu = AddView<MenuView>("Menu");
        levels = AddView<LevelsView>("Levels");
        puzzle = AddView<PuzzleView>("Puzzle");
        manager = ViewManager::Instance();
    }
    template <class T> T* AddView(const char* name) {
        auto* object = Engine::Object::Create(name);
        // The views start inactive, so the manager has to find them in that state too.
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    ViewManager::Callback Count() {
        return [this] { ++completed; };
    }
    // The main menu as it starts: it pushes itself and becomes the master view.
    void StartWithMenu() {
        manager->OpenWithPush<MenuView>();
        menu->Finish();
        manager->SetAsMasterView(menu);
        s_trace.clear();
    }
    // The menu, then the levels view pushed over it, all animations ended.
    void StartWithLevelsOverMenu() {
        StartWithMenu();
        manager->OpenWithPush<LevelsView>();
        // The order matters: the levels view starts to open only when the menu's closing ends, so
        // finishing it first would find nothing pending.
        menu->Finish();
        levels->Finish();
        s_trace.clear();
    }
};

using Trace = std::vector<std::string>;

} // namespace

TEST_F(ViewManagerTest, PushClosesTheCurrentViewThenOpensTheNewOne) {
    manager->OpenWithPush<MenuView>(Count());
    EXPECT_EQ(s_trace, Trace{"open Menu"}) << "nothing was current: the view opens at once";
    menu->Finish();
    EXPECT_EQ(completed, 1);

    manager->OpenWithPush<LevelsView>(Count());
    // Only the closing has begun; "open Levels" must not appear before the menu has finished.
    EXPECT_EQ(s_trace, (Trace{"open Menu", "close Menu"}));
    menu->Finish();
    EXPECT_EQ(s_trace, (Trace{"open Menu", "close Menu", "open Levels"}));
    EXPECT_EQ(completed, 1) << "the callback waits for the opening";
    levels->Finish();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(manager->PeekOnCurrentStack(), levels);
    EXPECT_FALSE(menu->GetObject()->ActiveSelf());
}

TEST_F(ViewManagerTest, CallsThatChangeNothingNeverRunTheirCallback) {
    manager->CloseWithPop(true, Count()); // empty stack
    manager->OpenWithPush<AbsentView>(Count());
    StartWithMenu();
    manager->OpenWithPush<MenuView>(Count()); // already current (as master view)
    manager->OpenWithNewStack<MenuView>(Count());
    manager->CloseWithPop(false, Count()); // pops the menu's own entry, closing it
    menu->Finish();
    // Five calls carry the counter and only the last pop runs it. The count covers the whole test,
    // while the trace was cleared in StartWithMenu.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(s_trace, Trace{"close Menu"});
    EXPECT_EQ(manager->PeekOnCurrentStack(), menu) << "the master view counts as current";
}

TEST_F(ViewManagerTest, PopWithoutShowingPreviousLeavesTheViewBelowHidden) {
    StartWithLevelsOverMenu();

    manager->CloseWithPop(false, Count());
    levels->Finish();
    EXPECT_EQ(s_trace, Trace{"close Levels"});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(menu->GetObject()->ActiveSelf());
    EXPECT_EQ(manager->PeekOnCurrentStack(), menu);
}

TEST_F(ViewManagerTest, PopShowingPreviousReopensItAndCallsBackOnceAtTheEnd) {
    StartWithLevelsOverMenu();

    manager->CloseWithPop(true, Count());
    levels->Finish();
    // With the previous view to reopen, the end of the closing isn't the end of the call, so
    // nothing is counted yet.
    EXPECT_EQ(completed, 0);
    menu->Finish();
    EXPECT_EQ(s_trace, (Trace{"close Levels", "open Menu"}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(menu->GetObject()->ActiveSelf());
}

TEST_F(ViewManagerTest, NewStackClosesOnlyTheTopViewAndLeavesOneView) {
    StartWithLevelsOverMenu();
    manager->OpenWithPush<PuzzleView>();
    levels->Finish();
    puzzle->Finish();
    s_trace.clear();

    // The stack holds menu, levels and puzzle. Only the puzzle is showing, so it alone gets a
    // closing animation, and the two entries below go without one.
    manager->OpenWithNewStack<MenuView>(Count());
    puzzle->Finish();
    menu->Finish();
    EXPECT_EQ(s_trace, (Trace{"close Puzzle", "open Menu"}));
    EXPECT_EQ(completed, 1);

    manager->CloseWithPop(false);
    menu->Finish();
    EXPECT_EQ(manager->PeekOnCurrentStack(), menu) << "one view was left on the stack";
    s_trace.clear();
    // The pop above took the single entry. Peek still gave the menu, since the master view stands
    // in for an empty stack, but a second pop has nothing to close.
    manager->CloseWithPop(false, Count());
    EXPECT_TRUE(s_trace.empty()) << "the stack is empty now";
}

TEST_F(ViewManagerTest, IndependentViewsAndDataLeaveTheStackAlone) {
    StartWithMenu();
    // The data reaches the view while it is still inactive, before it is opened.
    manager->SetData<PuzzleView>(std::any(42));
    manager->OpenIndependently<PuzzleView>(Count());
    puzzle->Finish();
    EXPECT_EQ(puzzle->received, 42);
    EXPECT_EQ(manager->PeekOnCurrentStack(), menu);
    manager->CloseIndependently<PuzzleView>(Count());
    puzzle->Finish();
    // There is no "close Menu" here: an independent view opens over the current one without
    // closing it.
    EXPECT_EQ(s_trace, (Trace{"open Puzzle", "close Puzzle"}));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(menu->GetObject()->ActiveSelf());
}
