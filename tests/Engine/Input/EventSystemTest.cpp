// Routing of pointer events: the topmost target wins, canvas groups block or let through,
// drags begin after the threshold and cancel the click.
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UIFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::PointerEventData;
using Engine::Vector2;

// Records every pointer event it receives, with the position.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    std::vector<std::string> events;
    std::vector<Vector2> positions;
    // Adds to both lists, so positions[i] belongs to events[i] until one of them is cleared alone.
    // The position is copied, so later changes to the event data do not reach it.
    void Note(const char* what, const PointerEventData& d) {
        events.push_back(what);
        positions.push_back(d.position);
    }
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
};

class EventSystemTest : public TestSupport::UIFixture {
protected:
    // Puts the image and the recorder on the same object, so a press on the picture finds its
    // handler without going up to a parent.
    Recorder* Target(Engine::Object* parent, const char* name, float x, float y, float w, float h) {
        Engine::Object* o = Place(parent, name, x, y, w, h);
        o->AddComponent<Engine::Image>();
        return o->AddComponent<Recorder>();
    }
    Engine::EventSystem& Events() { return ui->Events(); }
    // Queues both events before the frame, so press, release and click are all handled in one
    // Frame call.
    void Tap(Vector2 p) {
        Events().QueuePointerDown(p);
        Events().QueuePointerUp(p);
        Frame();
    }
    using Events_t = std::vector<std::string>;
};

TEST_F(EventSystemTest, TopmostTargetReceivesDownUpAndClick) {
    auto* below = Target(canvasObject, "Below", 0, 0, 200, 200);
    auto* above = Target(canvasObject, "Above", 100, 100, 200, 200);
    // The two squares overlap from 100 to 200 on both axes, so this point lies in each; the one
    // created later is on top. The second tap at 50, 50 lies only in Below.
    Tap({150, 150});
    EXPECT_EQ(above->events, (Events_t{"down", "up", "click"}));
    EXPECT_TRUE(below->events.empty());
    Tap({50, 50});
    EXPECT_EQ(below->events, (Events_t{"down", "up", "click"}));
}

TEST_F(EventSystemTest, EventsGoUpToTheFirstParentThatHandlesThem) {
    auto* parent = Target(canvasObject, "Parent", 0, 0, 400, 400);
    Engine::Object* child = Place(parent->GetObject(), "Decoration", 10, 10, 50, 50);
    child->AddComponent<Engine::Image>();
    // The point is inside the child, which covers 10 to 60 and has no handlers, so all three
    // events go to the parent.
    Tap({20, 20});
    EXPECT_EQ(parent->events, (Events_t{"down", "up", "click"}));
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThrough) {
    auto* below = Target(canvasObject, "Below", 0, 0, 300, 300);
    // Created after Below and covering the same area, so the panel would take every press here
    // unless its group lets them through.
    Engine::Object* panel = Place(canvasObject, "Panel", 0, 0, 300, 300);
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    auto* inside = Target(panel, "Inside", 0, 0, 300, 300);

    group->interactable = false; // the subtree swallows the press: nobody gets it
    Tap({100, 100});
    EXPECT_TRUE(inside->events.empty());
    EXPECT_TRUE(below->events.empty());

    group->interactable = true;
    group->blocksRaycasts = false; // the pointer passes through the subtree
    Tap({100, 100});
    EXPECT_TRUE(inside->events.empty());
    // This list was empty after the first tap, so these three entries come from the second tap
    // alone.
    EXPECT_EQ(below->events, (Events_t{"down", "up", "click"}));
}

TEST_F(EventSystemTest, MasksAndRotationsDecideWhatIsHit) {
    Engine::Object* mask = Place(canvasObject, "Mask", 0, 0, 100, 100);
    mask->AddComponent<Engine::RectMask>();
    auto* clipped = Target(mask, "Big", 0, 0, 500, 500);
    // The point lies inside Big, which reaches to 500, but outside the mask, which ends at 100.
    Tap({300, 300});
    EXPECT_TRUE(clipped->events.empty()) << "outside the mask";

    // A thin bar turned a quarter: hit along its new long side only.
    auto* bar = Target(canvasObject, "Bar", 600, 600, 200, 20);
    // With the pivot in the middle, the bar is centred on 600, 600. Unrotated it would cover x 500
    // to 700 and y 590 to 610; after the quarter turn it covers x 590 to 610 and y 500 to 700. So
    // 690, 600 now misses and 600, 690 hits.
    bar->Transform().pivot = {0.5f, 0.5f};
    bar->Transform().localRotation = 90;
    Tap({690, 600});
    EXPECT_TRUE(bar->events.empty());
    Tap({600, 690});
    EXPECT_EQ(bar->events, (Events_t{"down", "up", "click"}));
}

TEST_F(EventSystemTest, DragStartsAfterTheThresholdWithScreenPositionsAndCancelsTheClick) {
    auto* target = Target(canvasObject, "Board", 0, 0, 500, 500);
    Events().QueuePointerDown({100, 100});
    Events().QueuePointerMove({105, 100}); // under the threshold: no drag yet
    Frame();
    EXPECT_EQ(target->events, (Events_t{"down"}));
    // 30 units from the press, which is past the threshold. This one move produces both "begin"
    // and the first "drag"; the next move adds the second "drag".
    Events().QueuePointerMove({130, 100});
    Events().QueuePointerMove({150, 120});
    Events().QueuePointerUp({150, 120});
    Frame();
    EXPECT_EQ(target->events, (Events_t{"down", "begin", "drag", "drag", "up", "end"}));
    // The drag begins at the position of the move that crossed the threshold, not at the press
    // point 100, 100.
    EXPECT_EQ(target->positions[1], (Vector2{130, 100}));
    EXPECT_EQ(target->positions.back(), (Vector2{150, 120}));

    // Only the names are cleared. The positions keep the earlier entries, so the two lists no
    // longer match by index from here on.
    target->events.clear();
    Events().QueuePointerDown({100, 100});
    // A move of 6 and 4 is about 7.2 units from the press, still under the threshold, so the
    // release counts as a click.
    Events().QueuePointerMove({106, 104});
    Events().QueuePointerUp({106, 104});
    Frame();
    EXPECT_EQ(target->events, (Events_t{"down", "up", "click"})) << "a tap that wobbles clicks";
}

TEST_F(EventSystemTest, DraggingAButtonInsideAScrollViewScrollsAndDoesNotClick) {
    Engine::Object* view = Place(canvasObject, "View", 0, 0, 400, 400);
    view->AddComponent<Engine::Image>();
    Engine::Object* content = Place(view, "Content", 0, 0, 400, 1000);
    // Anchor and pivot both go to the top left, so the content hangs from the top of the view and
    // scrolling up gives a positive y. Of its 1000 units, the top 400 are in sight.
    content->Transform().anchorMin = content->Transform().anchorMax = {0, 1};
    content->Transform().pivot = {0, 1};
    auto* scroll = view->AddComponent<Engine::ScrollView>();
    scroll->content = &content->Transform();
    // Takes the top 100 units of the content, which puts it at y 300 to 400 in the view, under the
    // press at 200, 350.
    Engine::Object* buttonObject = Place(content, "Button", 0, 900, 400, 100);
    buttonObject->AddComponent<Engine::Image>();
    auto* button = buttonObject->AddComponent<Engine::Button>();
    int clicks = 0, downs = 0, ups = 0;
    button->Clicked.Add([&] { ++clicks; });
    button->Down.Add([&] { ++downs; });
    button->Up.Add([&] { ++ups; });

    Events().QueuePointerDown({200, 350});
    Events().QueuePointerMove({200, 450});
    Events().QueuePointerUp({200, 450});
    Frame();
    EXPECT_EQ(clicks, 0);
    // The button does get the press, because no drag exists yet; once the move crosses the
    // threshold the ScrollView takes over, and the button receives Up without a click.
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1) << "the drag takes the press away";
    // The content follows the pointer one to one: 450 - 350 = 100.
    EXPECT_NEAR(content->Transform().anchoredPosition.y, 100, 0.01f);
}

TEST_F(EventSystemTest, HandlersThatDestroyTheirTargetDoNotBreakDispatch) {
    auto* target = Target(canvasObject, "Doomed", 0, 0, 100, 100);
    auto* button = target->GetObject()->AddComponent<Engine::Button>();
    // Destroys the object while its press is still being dispatched, with the release already
    // queued for the same frame. That release then has to cope with a destroyed target.
    button->Down.Add([&] { Engine::Object::Destroy(button->GetObject()); });
    Tap({50, 50});
    // By now a frame has passed since the object was destroyed, so this tap falls where it used to
    // be.
    Tap({50, 50});
    // There is no state to compare: reaching this line without a crash is the result.
    SUCCEED();
}

} // namespace
