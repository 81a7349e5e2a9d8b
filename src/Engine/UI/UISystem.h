#pragma once
// Runs the interface toolkit inside the frame loop: the event system in the input phase; in the
// layout phase the canvases are fitted to the screen and the layout pass runs; in the draw phase
// every canvas becomes one draw list, handed to the backend when there is one. Without a
// backend (tests, benchmarks) the draw list is still built and can be inspected.
//
//   Engine::Runtime runtime;
//   Engine::HeadlessBackend backend(1080, 1920);   // or a WindowBackend
//   Engine::UISystem ui(runtime, &backend);
//   ... build canvases ...; runtime.Step(1 / 60.0); backend.SavePng("frame.png");
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/DrawList.h"

#include <memory>

namespace Engine {

class EventSystem;
class Graphic;
class RenderBackend;
class Runtime;

class UISystem {
public:
    explicit UISystem(Runtime& runtime, RenderBackend* backend = nullptr);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem* Current();

    EventSystem& Events() { return *m_events; }
    RenderBackend* Backend() const { return m_backend; }
    Color clearColor = Color::Black();

    void UpdateLayout();
    const DrawList& BuildDrawList();
    const DrawList& LastDrawList() const { return m_drawList; }
    // Frames handed to the backend. A frame that would draw exactly what the backend shows
    // already is not drawn again, whatever changed on the way (or did not): tweens, tasks,
    // input, layout, text.
    long long PresentedFrames() const { return m_presentedFrames; }

    struct Hit {
        Graphic* graphic = nullptr;
        bool blocked = false; // inside a non-interactable canvas group
    };
    // The topmost raycast target under a screen point, as drawn now.
    Hit Raycast(Vector2 screen) const;

private:
    Runtime& m_runtime;
    RenderBackend* m_backend;
    std::unique_ptr<EventSystem> m_events;
    DrawList m_drawList;
    DrawList m_presented; // what the backend shows
    long long m_presentedFrames = 0;
    int m_layoutHook = 0;
    int m_drawHook = 0;
};

} // namespace Engine
