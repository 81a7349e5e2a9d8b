#include "Engine/Backends/Web/WebCanvasBackend.h"

#include <emscripten.h>

namespace Engine {

WebCanvasBackend::WebCanvasBackend() : WindowBackend(Options{}) {}

void WebCanvasBackend::Run(Runtime& runtime) {
    m_runtime = &runtime;
    // Frame rate 0: the browser's own pace (requestAnimationFrame), which pauses in a hidden tab.
    emscripten_set_main_loop_arg(&WebCanvasBackend::OnAnimationFrame, this, 0, true);
    __builtin_unreachable();
}

void WebCanvasBackend::OnAnimationFrame(void* self) {
    auto& canvas = *static_cast<WebCanvasBackend*>(self);
    double now = emscripten_get_now() / 1000;
    double dt = canvas.m_lastFrameTime < 0 ? 0 : now - canvas.m_lastFrameTime;
    canvas.m_lastFrameTime = now;
    // A page cannot be closed from inside; a quit asked for (a window event) changes nothing.
    canvas.Frame(*canvas.m_runtime, dt);
}

} // namespace Engine
