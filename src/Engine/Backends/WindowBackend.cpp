#include "Engine/Backends/WindowBackend.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/WholeFile.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

namespace {
// The keys that editing widgets, the keyboard focus and the developer tools listen to; Tab
// with Shift is BackTab.
constexpr std::pair<SDL_Keycode, Key> k_keys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},         {SDLK_F9, Key::F9}};

// A GPU the drawing can use: a render node of the kernel's graphics devices (in a browser, the
// page's WebGL).
bool HasGraphicsDevice() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    return false;
#endif
}

// How long the window stays put before its new place is written down: a drag or a resize
// moves it many times a second.
constexpr std::chrono::milliseconds k_placeSettleTime{500};

std::vector<DisplayArea> Displays() {
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        DisplayArea display;
        const char* name = SDL_GetDisplayName(i);
        display.name = name ? name : "";
        if (SDL_GetDisplayBounds(i, &display.bounds) != 0)
            continue;
        if (SDL_GetDisplayUsableBounds(i, &display.usable) != 0)
            display.usable = display.bounds;
        displays.push_back(display);
    }
    if (displays.empty()) // none to ask: as on a small phone-shaped screen
        displays.push_back({"", {0, 0, 540, 960}, {0, 0, 540, 960}});
    return displays;
}

std::optional<WindowPlace> ReadPlace(const std::filesystem::path& file) {
    auto bytes = ReadWholeFile(file);
    if (!bytes)
        return std::nullopt;
    auto place = ParseWindowPlace(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!place)
        Log::Warning("The window's place in " + file.string() +
                     " cannot be read; the window opens fitted to its display");
    return place;
}

} // namespace

WindowBackend::WindowBackend(const Options& options) : m_placeFile(options.placeFile) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            m_error = std::string("cannot open a window: ") + SDL_GetError();
            return;
        }
        m_ownsVideo = true;
    }
    // Without a display SDL may fall back to a driver that shows nothing; unless that driver was
    // asked for, there is no window to open.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        m_error = "cannot open a window: no display found (SDL chose the " + driver + " driver)";
        return;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect rect{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.width,
                  options.height};
    if (!m_placeFile.empty()) {
        m_place = PlaceOnDisplays(ReadPlace(m_placeFile), Displays());
        rect = m_place.rect;
        if (m_place.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    m_window = SDL_CreateWindow(options.title.c_str(), rect.x, rect.y, rect.w, rect.h, flags);
    if (!m_window) {
        m_error = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    // Without a graphics device, "accelerated" drawing would be a software rasteriser behind
    // OpenGL: slower to start and several times the memory of SDL's own software renderer.
    SDL_Renderer* renderer = nullptr;
    if (HasGraphicsDevice()) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer = SDL_CreateRenderer(m_window, -1, flags);
    } else {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!renderer)
        renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        m_error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        return;
    }
    AttachRenderer(renderer);
    SDL_StopTextInput();
}

WindowBackend::~WindowBackend() {
    KeepPlace(true);
    DestroyRenderer();
    if (m_window)
        SDL_DestroyWindow(m_window);
    if (m_ownsVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::Present() {
    SDL_RenderPresent(Renderer());
}

DrawableSize WindowBackend::Drawable() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {PixelSize(), {float(w), float(h)}};
}

Vector2 WindowBackend::ToScreen(float x, float y) const {
    return Drawable().ToScreen({x, y});
}

void WindowBackend::ToggleFullscreen() {
    // SDL's flag misses the window manager's own fullscreen, and its leaving ours: it is first
    // made to say what the window shows, so that the change is one SDL makes and undoes.
    const Uint32 shown = m_place.fullscreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0;
    if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != shown)
        SDL_SetWindowFullscreen(m_window, shown);
    SDL_SetWindowFullscreen(m_window, shown ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowBackend::NotePlace() {
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
        return;
    const int index = SDL_GetWindowDisplayIndex(m_window);
    SDL_Rect bounds{}, rect{};
    SDL_GetDisplayBounds(index, &bounds);
    SDL_GetWindowPosition(m_window, &rect.x, &rect.y);
    SDL_GetWindowSize(m_window, &rect.w, &rect.h);
    WindowPlace place = m_place;
    // Fullscreen, whoever made it so (F11 or the window manager), is a window over its whole
    // display; the place it goes back to stays the one from before.
    place.fullscreen = SDL_RectEquals(&rect, &bounds);
    if (!place.fullscreen) {
        int top = 0, left = 0;
        SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr);
        const char* name = SDL_GetDisplayName(index);
        place = {name ? name : "", bounds, {rect.x - left, rect.y - top, rect.w, rect.h}, false};
    }
    if (place == m_place)
        return;
    m_place = place;
    m_placeChanged = std::chrono::steady_clock::now();
}

void WindowBackend::KeepPlace(bool atOnce) {
    if (!m_placeChanged || m_placeFile.empty())
        return;
    if (!atOnce && std::chrono::steady_clock::now() - *m_placeChanged < k_placeSettleTime)
        return;
    m_placeChanged.reset();
    if (!WriteWholeFile(m_placeFile, WindowPlaceJson(m_place)))
        Log::Warning("Could not keep the window's place in " + m_placeFile.string());
}

void WindowBackend::SwitchTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool WindowBackend::HandleEvent(const SDL_Event& e, EventSystem* events) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (events && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            Vector2 p = ToScreen(float(e.button.x), float(e.button.y));
            e.type == SDL_MOUSEBUTTONDOWN ? events->QueuePointerDown(p) : events->QueuePointerUp(p);
        }
        break;
    case SDL_MOUSEMOTION:
        if (events && e.motion.which != SDL_TOUCH_MOUSEID)
            events->QueuePointerMove(ToScreen(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEWHEEL:
        if (events) {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            events->QueueScroll(ToScreen(float(mx), float(my)),
                                {e.wheel.preciseX, e.wheel.preciseY});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Only the first finger drives the pointer; later fingers are ignored until it lifts.
        if (!events)
            break;
        if (e.type == SDL_FINGERDOWN && m_finger < 0)
            m_finger = e.tfinger.fingerId;
        if (e.tfinger.fingerId != m_finger)
            break;
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        Vector2 p = ToScreen(e.tfinger.x * w, e.tfinger.y * h);
        if (e.type == SDL_FINGERDOWN)
            events->QueuePointerDown(p);
        else if (e.type == SDL_FINGERMOTION)
            events->QueuePointerMove(p);
        else {
            events->QueuePointerUp(p);
            m_finger = -1;
        }
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            RequestRedraw();
        if (e.window.event == SDL_WINDOWEVENT_MOVED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            NotePlace();
        // Leaving the window (another app takes the focus, or it is minimised) and coming back.
        if (events && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                       e.window.event == SDL_WINDOWEVENT_MINIMIZED))
            events->QueueFocusChange(false);
        else if (events && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            events->QueueFocusChange(true);
        break;
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        if (events)
            events->QueueFocusChange(e.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_TEXTINPUT:
        if (events)
            events->QueueText(e.text.text);
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) {
            if (!e.key.repeat)
                ToggleFullscreen();
            break;
        }
        if (events)
            for (auto [code, key] : k_keys)
                if (e.key.keysym.sym == code)
                    events->QueueKey(
                        key == Key::Tab && (e.key.keysym.mod & KMOD_SHIFT) ? Key::BackTab : key);
        break;
    default:
        break;
    }
    return true;
}

bool WindowBackend::Frame(Runtime& runtime, double dt) {
    EventSystem* events = EventSystem::Current();
    if (events && !events->textInputSwitch)
        events->textInputSwitch = [this](bool on) { SwitchTextInput(on); };
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!HandleEvent(e, events))
            return false;
    KeepPlace(false);
    runtime.SetScreenSize(PixelSize());
    runtime.Step(std::min(dt, 0.1));
    return true;
}

int WindowBackend::Run(Runtime& runtime, double targetFps) {
    if (!m_window)
        return 1;
    using Clock = std::chrono::steady_clock;
    auto frameTime = std::chrono::duration<double>(targetFps > 0 ? 1.0 / targetFps : 0);
    auto last = Clock::now();
    for (;;) {
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!Frame(runtime, dt))
            return 0;
        // Vsync paces the loop while frames are presented; an unchanged frame is not, and the
        // loop sleeps out the rest of its time instead.
        auto spent = Clock::now() - now;
        if (spent < frameTime)
            std::this_thread::sleep_for(frameTime - spent);
    }
}

} // namespace Engine
