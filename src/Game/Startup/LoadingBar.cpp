/*
 * Shows progress by moving only the fill's right anchor: at 0.25 the fill covers the left quarter
 * of the bar.
 */
#include "Game/Startup/LoadingBar.h"

#include <algorithm>

namespace Halvane::Quillory {

void LoadingBar::Awake() {
    if (!m_parts.fill)
        return;
    m_parts.fill->anchorMin = {0, 0};
    m_parts.fill->anchorMax = m_anchorMax = {0, 1};
    m_parts.fill->pivot = {0.5f, 0};
    // With no extra size or offset the fill's edges lie on its anchors, which alone set its width.
    m_parts.fill->sizeDelta = {0, 0};
    m_parts.fill->anchoredPosition = {0, 0};
}

void LoadingBar::SetFill(float value) {
    m_anchorMax.x = std::clamp(value, 0.0f, 1.0f);
    if (m_parts.fill)
        m_parts.fill->anchorMax = m_anchorMax;
}

} // namespace Halvane::Quillory
