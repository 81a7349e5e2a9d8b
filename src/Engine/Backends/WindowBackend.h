#pragma once
// A resizable, high-dpi aware SDL window with a vsync'd renderer (software rendering when no
// accelerated one can be made). Run drives the frame loop: it turns window events into input
// for the event system (the mouse and the first finger only), steps the runtime (whose draw
// phase renders into this window) and paces frames to the target rate.
//
//   Engine::Runtime runtime;
//   Engine::WindowBackend window({"Quillory", 540, 960});
//   if (!window.IsOpen()) { std::puts(window.Error().c_str()); return 1; }
//   Engine::UISystem ui(runtime, &window);
//   ... build the screen ...
//   return window.Run(runtime);
#include "Engine/Backends/RenderBackend.h"

#include <SDL_events.h>
#include <string>

struct SDL_Window;

namespace Engine {

class EventSystem;
class Runtime;

class WindowBackend : public RenderBackend {
public:
    struct Options {
        std::string title = "Quillory";
        int width = 540; // window points
        int height = 960;
        bool vsync = true;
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

protected:
    void Present() override;

private:
    Vector2 ToScreen(float windowX, float windowY) const;
    void SwitchTextInput(bool on);

    SDL_Window* m_window = nullptr;
    std::string m_error;
    bool m_ownsVideo = false;
    long long m_finger = -1; // the touch that drives the pointer, -1 when none
};

} // namespace Engine
