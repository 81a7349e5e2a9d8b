/*
 * Turns a pointer drag that starts inside the space rectangle into one press, a move per drag
 * event and one release.
 */
#include "Game/Gameplace/GameplaceInput.h"

namespace Halvane::Quillory {

void GameplaceInput::OnBeginDrag(Engine::PointerEventData& data) {
    if (!_spaceRect || !_spaceRect->ContainsScreenPoint(data.pressPosition))
        return;
    m_isDragging = true;
    m_lastPosition = data.pressPosition;
    OnMouseDown.Raise(data.pressPosition);
}

void GameplaceInput::OnDrag(Engine::PointerEventData& data) {
    if (!m_isDragging)
        return;
    m_lastPosition = data.position;
    OnMouseMove.Raise(data.position);
}

void GameplaceInput::OnEndDrag(Engine::PointerEventData& data) {
    if (m_isDragging)
        EndDrag(data.position);
}

void GameplaceInput::OnDisable() {
    // A disabled component may get no end of drag, so the release is raised here, at the last
    // point seen.
    if (m_isDragging)
        EndDrag(m_lastPosition);
}

void GameplaceInput::EndDrag(Engine::Vector2 position) {
    // Cleared first: the release may disable this component (the last word is found).
    m_isDragging = false;
    OnMouseUp.Raise(position);
}

} // namespace Halvane::Quillory
