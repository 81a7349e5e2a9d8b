// Window events become input: pointer events with y flipped to world coordinates, the first
// finger only, mouse events that touch screens synthesise ignored; focus changes of the window;
// a resize drawn at the new size in the next frame. Runs on SDL's dummy video driver.
#include "Engine/Backends/WindowBackend.h"
#include "Engine/Input/ApplicationFocus.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIFixture.h"

#include <SDL.h>
#include <algorithm>
#include <vector>

namespace {

using Engine::Vector2;

// A window with the UI system and one canvas.
class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.IsOpen()) << window.Error(); }

    // A plain image over the whole canvas.
    Engine::Image* Backdrop(const char* name) {
        Engine::Object* object = Engine::Object::Create(name, canvas);
        object->Transform().Stretch();
        return object->AddComponent<Engine::Image>();
    }

    Engine::WindowBackend window{{"test", 540, 960}};
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime, &window};
    Engine::Object* canvas = [] {
        Engine::Object* object = Engine::Object::Create("Canvas");
        object->AddComponent<Engine::Canvas>();
        return object;
    }();
};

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

TEST_F(WindowBackendTest, FirstFingerAndMouseBecomeThePointerWithYUp) {
    auto* positions = Backdrop("Target")->GetObject()->AddComponent<Positions>();
    Vector2 size = window.PixelSize();

    auto& events = ui.Events();
    window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), &events);
    window.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 200), &events);
    window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), &events);
    window.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), &events);
    window.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), &events); // a second finger
    window.HandleEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), &events);
    window.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), &events);
    runtime.Step(1 / 60.0);

    ASSERT_EQ(positions->downs.size(), 2u);
    EXPECT_NEAR(positions->downs[0].x, 100 * size.x / 540, 0.5f);
    EXPECT_NEAR(positions->downs[0].y, size.y - 200 * size.y / 960, 0.5f);
    EXPECT_NEAR(positions->downs[1].y, size.y * 0.75f, 0.5f);
    ASSERT_EQ(positions->ups.size(), 2u);
    EXPECT_NEAR(positions->ups[1].y, size.y * 0.5f, 0.5f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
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

TEST_F(WindowBackendTest, LeavingAndComingBackReachTheLiveFocusHandlersOncePerChange) {
    auto* live = Engine::Object::Create("Live")->AddComponent<FocusLog>();
    auto* hidden = Engine::Object::Create("Hidden")->AddComponent<FocusLog>();
    hidden->GetObject()->SetActive(false);

    auto& events = ui.Events();
    window.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), &events);
    window.HandleEvent(Window(SDL_WINDOWEVENT_MINIMIZED), &events); // still away: no second call
    runtime.Step(1 / 60.0);
    EXPECT_FALSE(events.HasFocus());
    window.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED), &events);
    runtime.Step(1 / 60.0);

    EXPECT_EQ(live->changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(hidden->changes.empty()) << "an inactive component is not told";
    EXPECT_TRUE(events.HasFocus());
}

// The frame after a resize is laid out and drawn at the new size, never the old frame stretched
// over it: a square of the layout stays a square of the new scale, and the backdrop reaches the
// new corners.
TEST_F(WindowBackendTest, TheFrameAfterAResizeIsDrawnAtTheNewSize) {
    Backdrop("Backdrop")->SetColor(Engine::Color::FromHex(0x0000FF));
    Engine::Image* square = Backdrop("Square");
    square->SetColor(Engine::Color::FromHex(0xFF0000));
    auto& t = square->GetObject()->Transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 1}; // the top left corner
    t.anchoredPosition = {0, 0};
    t.sizeDelta = {540, 540};
    ASSERT_TRUE(window.Frame(runtime, 1 / 60.0));

    SDL_SetWindowSize(SDL_RenderGetWindow(window.Renderer()), 800, 600);
    ASSERT_TRUE(window.Frame(runtime, 1 / 60.0));

    const Vector2 size = window.PixelSize();
    ASSERT_EQ(size.x, 800);
    ASSERT_EQ(size.y, 600);
    const int w = 800, h = 600;
    std::vector<Uint32> pixels(std::size_t(w) * h);
    ASSERT_EQ(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGB888,
                                   pixels.data(), w * 4),
              0)
        << SDL_GetError();
    auto at = [&](int x, int y) { return pixels[std::size_t(y) * w + x] & 0xFFFFFF; };
    auto redRun = [&](int dx, int dy) {
        int n = 0;
        while (n < std::max(w, h) && at(n * dx, n * dy) == 0xFF0000)
            ++n;
        return n;
    };
    // The canvas's scale at 800 × 600: min(800 / 1080, 600 / 1920).
    const float side = 540 * Engine::Canvas::ScaleFactorFor({800, 600}, {1080, 1920});
    EXPECT_NEAR(redRun(1, 0), side, 1.5f) << "the square's width";
    EXPECT_NEAR(redRun(0, 1), side, 1.5f) << "the square's height";
    EXPECT_EQ(at(w - 1, h - 1), 0x0000FFu) << "the backdrop's far corner";
    EXPECT_EQ(at(w - 1, 0), 0x0000FFu) << "the backdrop's top right corner";
}

} // namespace
