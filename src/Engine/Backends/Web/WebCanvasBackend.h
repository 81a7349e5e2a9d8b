#pragma once
// The window backend in a browser page: SDL's window is the page's canvas, drawn through WebGL,
// sized by the page's style (the whole page) at the device's pixel ratio and resized with the
// page and the phone's orientation. The browser owns the frame loop: Run hands each animation
// frame to the window backend's Frame and returns to the browser for good (main does not end;
// what it built stays alive).
//
//   Engine::WebCanvasBackend canvas;
//   Engine::UISystem ui(runtime, &canvas);
//   ... build the screen ...
//   canvas.Run(runtime);
#include "Engine/Backends/WindowBackend.h"

namespace Engine {

class WebCanvasBackend : public WindowBackend {
public:
    WebCanvasBackend();

    [[noreturn]] void Run(Runtime& runtime);

private:
    static void OnAnimationFrame(void* self);

    Runtime* m_runtime = nullptr;
    double m_lastFrameTime = -1;
};

} // namespace Engine
