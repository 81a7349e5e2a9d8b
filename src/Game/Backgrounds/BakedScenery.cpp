/*
 * Swaps a subtree of shapes for a picture of it and redraws that picture when the measured size or
 * scale no longer matches. Start() makes the first drawing if there is a canvas; otherwise
 * LateUpdate() finds the mismatch with the recorded zero size once there is one.
 */
#include "Game/Backgrounds/BakedScenery.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/OffscreenRender.h"

#include <cmath>

namespace Halvane::Quillory {

bool BakedScenery::Measure(Engine::Vector2& size, float& scale) const {
    auto* canvas = GetComponentInParent<Engine::Canvas>();
    if (!canvas)
        return false;
    size = Transform().LocalRect().Size();
    scale = canvas->ScaleFactor();
    return size.x > 0 && size.y > 0 && scale > 0;
}

void BakedScenery::Start() {
    Engine::Vector2 size;
    float scale = 0;
    if (Measure(size, scale))
        Bake(size, scale);
}

void BakedScenery::LateUpdate() {
    Engine::Vector2 size;
    float scale = 0;
    if (!Measure(size, scale))
        return;
    auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
    // Small layout jitter does not count: 1080 against 1080.3 units is the same size, 1080 against
    // 1081 is not.
    const bool same =
        near(size.x, m_size.x) && near(size.y, m_size.y) && std::abs(scale - m_scale) < 1e-3f;
    if (same) {
        // Back at the drawn size, a pending redraw is dropped.
        m_changedSince = -1;
        return;
    }
    // A window being dragged to a new size changes it every frame: draw once it rests.
    if (m_changedSince < 0)
        m_changedSince = Engine::Time::unscaledTime;
    else if (Engine::Time::unscaledTime - m_changedSince >= k_resizeSettleSeconds)
        Bake(size, scale);
}

void BakedScenery::Bake(Engine::Vector2 size, float scale) {
    m_changedSince = -1;
    if (!m_parts.scenery || !m_parts.picture)
        return;
    // The shapes were switched off after the previous drawing and must be active while they are
    // drawn.
    m_parts.scenery->SetActive(true);
    auto texture = Engine::RenderToTexture(*m_parts.scenery, size, scale);
    m_parts.scenery->SetActive(false);
    m_parts.picture->SetTexture(std::move(texture));
    m_parts.picture->GetObject()->SetActive(true);
    // Recorded only after a drawing was made, as LateUpdate() compares against these.
    m_size = size;
    m_scale = scale;
}

} // namespace Halvane::Quillory
