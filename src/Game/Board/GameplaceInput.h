#pragma once
// Turns the drags on the board into the three events the board controller follows. A drag
// begins only after the engine's drag threshold, so a tap selects nothing; it may begin
// anywhere inside the space rectangle (the whole board card, margins included), and it ends
// wherever the pointer is released, also outside the board or the window.
//
// The drag's first event carries the point where the pointer went down, not where it was when
// the threshold was passed: the cell under the finger is the one the selection starts from.
//
// The keyboard (GameplaceKeyboard) makes its selections through the same events with Begin,
// MoveTo and End. A drag that begins while such a selection is made ends that one first.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Vector2.h"

namespace Halvane::Quillory {

class GameplaceInput : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    explicit GameplaceInput(Engine::Ref<Engine::RectTransform> spaceRect)
        : m_spaceRect(std::move(spaceRect)) {}

    Engine::Event<Engine::Vector2> OnMouseDown;
    Engine::Event<Engine::Vector2> OnMouseMove;
    Engine::Event<Engine::Vector2> OnMouseUp;

    // A selection is being made, by a drag or by the keyboard.
    bool IsDragging() const { return m_isDragging; }

    // A selection made otherwise than by dragging, at screen points.
    void Begin(Engine::Vector2 position);
    void MoveTo(Engine::Vector2 position);
    void End(Engine::Vector2 position);

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    // A drag cut off by disabling ends as a release where the pointer was last seen, so that a
    // selection never stays on the board.
    void OnDisable() override;

private:
    void EndDrag(Engine::Vector2 position);

    const Engine::Ref<Engine::RectTransform> m_spaceRect;
    bool m_isDragging = false;
    Engine::Vector2 m_lastPosition;
};

} // namespace Halvane::Quillory
