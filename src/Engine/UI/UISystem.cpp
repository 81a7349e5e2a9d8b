/*
 * Ties the interface to the frame loop through two hooks: one fits and lays out the canvases, the
 * other builds a draw list and presents it if needed. Drawing and hit testing go through the same
 * canvas walk, so they agree on order, transforms and clipping.
 */
#include "Engine/UI/UISystem.h"

#include "Engine/Backends/RenderBackend.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasWalk.h"
#include "Engine/UI/LayoutSystem.h"

namespace Engine {

namespace {
UISystem* s_current = nullptr;
}

UISystem::UISystem(Runtime& runtime, RenderBackend* backend)
    : m_runtime(runtime), m_backend(backend),
      m_events(std::make_unique<EventSystem>(runtime, *this)) {
    s_current = this;
    if (m_backend)
        m_runtime.SetScreenSize(m_backend->PixelSize());
    m_layoutHook = runtime.AddFrameHook(FramePhase::Layout, [this] { UpdateLayout(); });
    m_drawHook = runtime.AddFrameHook(FramePhase::Draw, [this] {
        BuildDrawList();
        if (!m_backend)
            return;
        // The redraw request is taken first, so it is consumed on this frame even when the list
        // has changed as well.
        if (!m_backend->TakeRedrawRequest() && m_drawList.SameAs(m_presented))
            return;
        m_backend->Render(m_drawList);
        m_presented = m_drawList;
        ++m_presentedFrames;
    });
}

UISystem::~UISystem() {
    m_runtime.RemoveFrameHook(m_layoutHook);
    m_runtime.RemoveFrameHook(m_drawHook);
    // A newer system may have taken the slot, which must then stay.
    if (s_current == this)
        s_current = nullptr;
}

UISystem* UISystem::Current() {
    return s_current;
}

void UISystem::UpdateLayout() {
    // Screen size comes first, since the canvas scales depend on it, and layout runs last on the
    // rescaled canvases.
    if (m_backend)
        m_runtime.SetScreenSize(m_backend->PixelSize());
    for (Canvas* canvas : Canvas::All())
        canvas->Rescale();
    LayoutSystem::Run();
}

const DrawList& UISystem::BuildDrawList() {
    m_drawList.Begin(m_runtime.ScreenSize(), clearColor);
    for (Canvas* canvas : Canvas::All())
        WalkCanvas(*canvas, [this](const CanvasNode& node) {
            if (!node.graphic || node.alpha <= 0)
                return;
            const Mesh& mesh = node.graphic->CurrentMesh(node.rect, node.canvasScale);
            if (mesh.Empty())
                return;
            Color tint = node.graphic->DrawTint();
            // Group fading multiplies in: a tint alpha of 0.5 under a node alpha of 0.5 draws at
            // 0.25.
            tint.a *= node.alpha;
            if (tint.a <= 0)
                return;
            m_drawList.Append(mesh, node.world, tint, node.clip, node.graphic->SnapsToPixels());
        });
    return m_drawList;
}

UISystem::Hit UISystem::Raycast(Vector2 screen) const {
    Hit hit;
    for (Canvas* canvas : Canvas::All())
        WalkCanvas(*canvas, [&](const CanvasNode& node) {
            if (!node.graphic || !node.graphic->raycastTarget || !node.blocksRaycasts)
                return;
            if (node.clip && !node.clip->Contains(screen))
                return;
            // A transform scaled to zero has no inverse and covers no area.
            if (node.world.Determinant() == 0)
                return;
            if (!node.rect.Contains(node.world.Inverse().Apply(screen)))
                return;
            // No early exit: later nodes are drawn on top, so the last match wins. A blocked one
            // also replaces those beneath it.
            hit = {node.graphic, !node.interactable};
        });
    return hit;
}

} // namespace Engine
