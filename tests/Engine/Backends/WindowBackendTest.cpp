// Window events become input: pointer events with y flipped to world coordinates, the first
// finger only, mouse events that touch screens synthesise ignored; focus changes of the window.
// Runs on SDL's dummy video driver.
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Input/ApplicationFocus.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIFixture.h"

#include <SDL.h>
#include <vector>

namespace {

using Engine::Vector2;

// Records where each press and release arrived, in order, so the test can check both the number of
// events and their positions.
class Positions : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler {
public:
    std::vector<Vector2> downs, ups;
    void OnPointerDown(Engine::PointerEventData& d) override { downs.push_back(d.position); }
    void OnPointerUp(Engine::PointerEventData& d) override { ups.push_back(d.position); }
};

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Mouse positions are in window units, unlike those of fingers. The device id tells a real mouse,
// 0 here, from the one SDL makes up for touches.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(WindowBackendTest, FirstFingerAndMouseBecomeThePointerWithYUp) {
    // The UI system takes the runtime and the window, so both are declared before it and destroyed
    // after it.
    Engine::WindowBackend window({"test", 540, 960});
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    Engine::Runtime runtime;
    Engine::UISystem ui(runtime, &window);
    Engine::Object* canvas = Engine::Object::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::Object* target = Engine::Object::Create("Target", canvas);
    // The target fills the canvas, so a press anywhere in the window can land on it.
    target->Transform().Stretch();
    target->AddComponent<Engine::Image>();
    auto* positions = target->AddComponent<Positions>();
    // The drawing surface may have more pixels than the 540 by 960 units asked for, so the
    // expected positions are scaled by its real size.
    Vector2 size = window.PixelSize();

    auto& events = ui.Events();
    window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), &events);
    window.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 200), &events);
    // If this made-up mouse press were let through, a third press would be recorded.
    window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), &events);
    window.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), &events);
    window.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), &events); // a second finger
    window.HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), &events);
    window.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), &events);
    // All the events go in before this single step, so two complete clicks have to come out of one
    // frame.
    runtime.Step(1 / 60.0);

    ASSERT_EQ(positions->downs.size(), 2u);
    EXPECT_NEAR(positions->downs[0].x, 100 * size.x / 540, 0.5f);
    // The mouse was 200 units from the top; on a surface of exactly 540 by 960 pixels that is 760
    // from the bottom.
    EXPECT_NEAR(positions->downs[0].y, size.y - 200 * size.y / 960, 0.5f);
    // A finger a quarter of the way down is three quarters of the way up. The second finger, at
    // 0.9, would have given 0.1.
    EXPECT_NEAR(positions->downs[1].y, size.y * 0.75f, 0.5f);
    ASSERT_EQ(positions->ups.size(), 2u);
    EXPECT_NEAR(positions->ups[1].y, size.y * 0.5f, 0.5f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The return value is how the request to quit reaches the caller.
    EXPECT_FALSE(window.HandleEvent(quit, &events));
}

// Keeps each focus change in order, so a repeated notice would show up as an extra entry.
class FocusLog : public Engine::Component, public Engine::IApplicationFocusHandler {
public:
    std::vector<bool> changes;
    void OnApplicationFocus(bool hasFocus) override { changes.push_back(hasFocus); }
};

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = Uint8(id);
    return e;
}

TEST(WindowBackendTest, LeavingAndComingBackReachTheLiveFocusHandlersOncePerChange) {
    Engine::WindowBackend window({"test", 540, 960});
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    Engine::Runtime runtime;
    Engine::UISystem ui(runtime, &window);
    auto* live = Engine::Object::Create("Live")->AddComponent<FocusLog>();
    auto* hidden = Engine::Object::Create("Hidden")->AddComponent<FocusLog>();
    // The component is switched off before the first event, so it should miss both changes.
    hidden->GetObject()->SetActive(false);

    auto& events = ui.Events();
    window.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), &events);
    window.HandleEvent(Window(SDL_WINDOWEVENT_MINIMIZED), &events); // still away: no second call
    // Stepping before focus returns gives the loss a frame of its own, apart from the gain.
    runtime.Step(1 / 60.0);
    EXPECT_FALSE(events.HasFocus());
    window.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED), &events);
    runtime.Step(1 / 60.0);

    // Three window events make two entries, since minimising a window that has already lost focus
    // changes nothing.
    EXPECT_EQ(live->changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(hidden->changes.empty()) << "an inactive component is not told";
    EXPECT_TRUE(events.HasFocus());
}

} // namespace
