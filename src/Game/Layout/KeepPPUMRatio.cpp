/*
 * Recomputes the image's multiplier on enabling and whenever a late update finds a width other
 * than the last one recorded.
 */
#include "Game/Layout/KeepPPUMRatio.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutSystem.h"

namespace Halvane::Quillory {

void KeepPPUMRatio::SetDirty() {
    if (!m_Rect)
        m_Rect = &Transform();
    // Recorded before the early returns, so LateUpdate does not call again each frame for a width
    // already seen.
    m_appliedWidth = m_Rect->LocalRect().width;
    if (!IsActiveAndEnabled() || !image || !image->GetSprite() || !image->GetSprite()->texture)
        return;
    // An empty rectangle has no ratio to keep.
    if (m_appliedWidth <= 0)
        return;
    image->SetPixelsPerUnitMultiplier(float(image->GetSprite()->texture->Width()) / m_appliedWidth);
}

void KeepPPUMRatio::LateUpdate() {
    if (m_Rect && m_Rect->LocalRect().width != m_appliedWidth)
        SetDirty();
}

void KeepPPUMRatio::OnDisable() {
    if (m_Rect)
        Engine::LayoutSystem::MarkLayoutForRebuild(*m_Rect);
}

} // namespace Halvane::Quillory
