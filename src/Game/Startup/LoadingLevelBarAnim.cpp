/*
 * Sweeps a segment across the bar by deriving its anchors and pivot from one value that an endless
 * tween drives from 0 to 1.
 */
#include "Game/Startup/LoadingLevelBarAnim.h"

#include "Engine/Tweens/Tween.h"
#include "Engine/Tweens/Tweens.h"

namespace Halvane::Quillory {

void LoadingLevelBarAnim::OnEnable() {
    Place(0);
    m_anim.Kill();
    m_anim = Engine::TweenValue(0, 1, 1.3, [this](float t) { Place(t); })
                 .SetEase(Engine::Ease::OutCubic)
                 .SetDelay(0.3)
                 .SetLoops(Engine::Tween::kEndless);
}

void LoadingLevelBarAnim::Place(float t) {
    if (!m_parts.fill)
        return;
    m_parts.fill->anchorMin = {t, 0};
    m_parts.fill->anchorMax = {t, 1};
    // The pivot runs against the anchors: at 0 the segment's right edge is the pivot, at 1 its
    // left edge, so with no offset it starts and ends outside the bar.
    m_parts.fill->pivot = {1 - t, 0.5f};
}

} // namespace Halvane::Quillory
