#pragma once
// Scrolls its content (a child of the viewport) by dragging and by the mouse wheel,
// horizontally, vertically or both. Released content keeps its speed and slows down
// (inertia); dragged past its edges it stretches with growing resistance and springs back
// (elastic), or stops at them (clamped). Put a RectMask on the viewport to clip the content.
// Content smaller than the viewport stays where its pivot puts it. With keyboardScrolls the
// keyboard can focus it while its content overflows, and the arrow keys of its axes scroll it
// (an arrow at the end goes on to the next widget); lists of buttons leave it off, as their
// buttons take the focus and the list scrolls to them.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class RectTransform;

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IFocusHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // none: this object's own rectangle
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f; // speed kept after one second
    float scrollSensitivity = 60;    // canvas units per wheel step
    bool keyboardScrolls = false;    // focusable, arrows scroll (see above)
    Event<Vector2> ValueChanged;     // the normalised position, after every move

    Vector2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }
    // 0..1 per axis: 0 is the left / bottom end of the content, 1 the right / top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    bool IsDragging() const { return m_dragging; }
    // Scrolls at once so that target, somewhere in the content, lies inside the viewport (its
    // top left end first when it is larger), as far as the content's edges allow.
    void Reveal(const RectTransform& target);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    bool OnFocusedKey(Key key) override;
    bool AcceptsFocus() const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform& View() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    Rect m_viewBounds, m_contentBounds;
    Vector2 m_velocity;
    Vector2 m_pointerStart, m_contentStart, m_previousPosition;
    bool m_dragging = false;
};

} // namespace Engine
