/*
 * Shows the drag line at once and hides it by a fade; the two share m_anim, and each kills it
 * before anything else changes the line.
 */
#include "Game/Board/DragLineComponent.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

void DragLineComponent::Show() {
    Engine::OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    // Left running, an earlier fade would deactivate the line just shown.
    m_anim.Kill();
    if (m_fade)
        m_fade->alpha = 1;
}

void DragLineComponent::Hide() {
    Engine::OwnerScope owner(GetObject());
    m_anim.Kill();
    if (!m_fade) {
        GetObject()->SetActive(false);
        return;
    }
    m_anim =
        Engine::TweenAlpha(*m_fade, 0, 0.2).OnComplete([this] { GetObject()->SetActive(false); });
}

} // namespace Halvane::Quillory
