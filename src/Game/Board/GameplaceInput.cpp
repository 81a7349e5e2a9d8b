/*
 * Passes pointer drags and keyboard selections through one flag, m_isDragging, so that a begun
 * selection gets its release before another starts. Moves and ends that arrive while it is clear
 * are dropped. m_lastPosition serves as the release point when a selection is cut off.
 */
#include "Game/Board/GameplaceInput.h"

namespace Halvane::Quillory {

void GameplaceInput::OnBeginDrag(Engine::PointerEventData& data) {
    if (!m_spaceRect || !m_spaceRect->ContainsScreenPoint(data.pressPosition))
        return;
    Begin(data.pressPosition);
}

void GameplaceInput::OnDrag(Engine::PointerEventData& data) {
    MoveTo(data.position);
}

void GameplaceInput::Begin(Engine::Vector2 position) {
    if (m_isDragging)
        EndDrag(m_lastPosition);
    // Tested only after the old selection has ended, since its release may have disabled this
    // component.
    if (!IsActiveAndEnabled())
        return;
    m_isDragging = true;
    m_lastPosition = position;
    OnMouseDown.Raise(position);
}

void GameplaceInput::MoveTo(Engine::Vector2 position) {
    if (!m_isDragging)
        return;
    m_lastPosition = position;
    OnMouseMove.Raise(position);
}

void GameplaceInput::End(Engine::Vector2 position) {
    if (m_isDragging)
        EndDrag(position);
}

void GameplaceInput::OnEndDrag(Engine::PointerEventData& data) {
    if (m_isDragging)
        EndDrag(data.position);
}

void GameplaceInput::OnDisable() {
    if (m_isDragging)
        EndDrag(m_lastPosition);
}

void GameplaceInput::EndDrag(Engine::Vector2 position) {
    // Cleared first: the release may disable this component (the last word is found).
    m_isDragging = false;
    OnMouseUp.Raise(position);
}

} // namespace Halvane::Quillory
