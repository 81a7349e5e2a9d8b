#pragma once
// A resizable, high-dpi aware SDL window with a vsync'd renderer (software rendering when no
// accelerated one can be made). Run drives the frame loop: it turns window events into input
// for the event system (the mouse and the first finger only), steps the runtime (whose draw
// phase renders into this window, at its drawable's size in pixels) and paces frames to the
// target rate.
//
// With a place file the window opens where it was left (WindowPlace), at first at the largest
// 9:16 size that fits its display, and the place is kept again whenever the window moves, is
// resized or goes fullscreen. F11 turns fullscreen on and off, the window manager's own
// fullscreen included.
//
//   Engine::Runtime runtime;
//   Engine::WindowBackend window({.title = "Quillory", .placeFile = folder / "window.json"});
//   if (!window.IsOpen()) { std::puts(window.Error().c_str()); return 1; }
//   Engine::UISystem ui(runtime, &window);
//   ... build the screen ...
//   return window.Run(runtime);
#include "Engine/Backends/DrawableSize.h"
#include "Engine/Backends/RenderBackend.h"
#include "Engine/Backends/WindowPlace.h"

#include <SDL_events.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

class EventSystem;
class Runtime;

class WindowBackend : public RenderBackend {
public:
    struct Options {
        std::string title = "Quillory";
        int width = 540; // window points, without a place file
        int height = 960;
        bool vsync = true;
        // Where the window's place is kept: with one, the window opens where it was left (at
        // first fitted to its display); without one, at width × height in the middle.
        std::filesystem::path placeFile = {};
    };

    explicit WindowBackend(const Options& options);
    ~WindowBackend() override;

    bool IsOpen() const { return m_window != nullptr; }
    // Why the window could not be opened.
    const std::string& Error() const { return m_error; }

    // Runs frames until the window is closed; returns the process exit code.
    int Run(Runtime& runtime, double targetFps = 60);
    // One turn of the frame loop: the waiting events, then a step of dt seconds (at most a tenth
    // of a second counts); false when a quit was asked for.
    bool Frame(Runtime& runtime, double dt);
    // Handles one window event; false when it asks to quit.
    bool HandleEvent(const SDL_Event& event, EventSystem* events);
    // The drawable's size in pixels beside the window's in points.
    DrawableSize Drawable() const;

protected:
    void Present() override;

private:
    Vector2 ToScreen(float windowX, float windowY) const;
    void SwitchTextInput(bool on);
    void ToggleFullscreen();
    // Takes in where the window is now.
    void NotePlace();
    // Writes a changed place to the place file once the window has stayed there a moment, or
    // at once.
    void KeepPlace(bool atOnce);

    SDL_Window* m_window = nullptr;
    WindowPlace m_place; // where it is, or when fullscreen where it goes back to
    std::filesystem::path m_placeFile;
    std::optional<std::chrono::steady_clock::time_point> m_placeChanged; // not yet kept since
    std::string m_error;
    bool m_ownsVideo = false;
    long long m_finger = -1; // the touch that drives the pointer, -1 when none
};

} // namespace Engine
