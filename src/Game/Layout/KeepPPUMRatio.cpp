/*
 * Sets the image's pixels-per-unit multiplier on enabling, and again when LateUpdate sees a width
 * other than the one SetDirty last recorded.
 */
#include "Game/Layout/KeepPPUMRatio.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/LayoutSystem.h"

namespace Halvane::Quillory {

void KeepPPUMRatio::SetDirty() {
    if (!m_rect)
        m_rect = &Transform();
    // Recorded before the checks, so a width that cannot be applied is not retried every frame.
    m_appliedWidth = m_rect->LocalRect().width;
    if (!IsActiveAndEnabled() || !m_image || !m_image->GetSprite() ||
        !m_image->GetSprite()->texture)
        return;
    // An empty rectangle has no ratio to keep.
    if (m_appliedWidth <= 0)
        return;
    // A texture 100 pixels wide on a rectangle 200 wide gives 0.5.
    m_image->SetPixelsPerUnitMultiplier(float(m_image->GetSprite()->texture->Width()) /
                                        m_appliedWidth);
}

void KeepPPUMRatio::LateUpdate() {
    if (m_rect && m_rect->LocalRect().width != m_appliedWidth)
        SetDirty();
}

void KeepPPUMRatio::OnDisable() {
    if (m_rect)
        Engine::LayoutSystem::MarkLayoutForRebuild(*m_rect);
}

} // namespace Halvane::Quillory
