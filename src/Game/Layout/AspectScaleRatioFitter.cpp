#include "Game/Layout/AspectScaleRatioFitter.h"

#include <algorithm>

namespace Halvane::Quillory {

void AspectScaleRatioFitter::Awake() {
    if (!m_parent)
        return;
    if (!m_rect)
        m_rect = &Transform();
    Engine::Vector2 own = m_rect->LocalRect().Size();
    Engine::Vector2 parent = m_parent->LocalRect().Size();
    // An empty rectangle has no aspect to keep; scaling it would give an infinite scale.
    if (own.x <= 0 || own.y <= 0)
        return;
    float scale = std::min(parent.y / own.y, parent.x / own.x);
    m_rect->localScale = {scale, scale};
}

} // namespace Halvane::Quillory
