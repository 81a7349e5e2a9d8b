/*
 * Moves the content by its anchored position in answer to drags, the wheel, keys and direct calls.
 * Each path refreshes the bounds, which are both held in the viewport's space, proposes a
 * position, usually corrects it with CalculateOffset, and ends in SetContentPosition, which alone
 * writes the position and raises ValueChanged. LateUpdate does the motion between inputs: spring,
 * inertia and clamping while released, and measuring of speed while dragged. CalculateOffset reads
 * stored bounds, so UpdateBounds has to run before it.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// How far content dragged past its edge by `over` goes: less and less as it goes further.
float RubberDelta(float over, float viewSize) {
    // Written as a negation so that a NaN size is caught along with zero and negative ones.
    if (!(viewSize > 0))
        return 0;
    // The result approaches viewSize but never reaches it: 100 over in a view of 400 gives (1 - 1
    // / 1.1375) * 400, about 48. The sign follows over.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1 : 1);
}

// A critically damped spring towards target, in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // The step reached or passed the target: land on it exactly, which also makes the velocity
    // zero, so there is no swing back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / std::max(dt, 1e-6f);
    }
    return result;
}

// Returns a reference, so callers can write one axis through it.
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

RectTransform& ScrollView::View() const {
    return viewport ? *viewport : Transform();
}

void ScrollView::UpdateBounds() {
    RectTransform& view = View();
    m_viewBounds = view.LocalRect();
    if (!content) {
        // With equal bounds no edge is ever out of place and there is no range to scroll.
        m_contentBounds = m_viewBounds;
        return;
    }
    // Content corners in the viewport's space.
    auto corners = content->WorldCorners();
    // Taking the extremes of all four corners gives an upright box even when the content is
    // rotated or scaled against the viewport.
    Affine2D toView = view.WorldToLocal();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& c : corners) {
        Vector2 p = toView.Apply(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view is treated as the view's size, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = axis == 0 ? m_viewBounds.width - b.width : m_viewBounds.height - b.height;
        if (excess <= 0)
            continue;
        // The pivot decides which side gets the slack. Content 100 high in a view of 300 has an
        // excess of 200: with pivot 1 the box grows downwards by all of it, so the tops are what
        // CalculateOffset lines up.
        float pivot = Axis(content->pivot, axis);
        if (axis == 0) {
            b.x -= excess * pivot;
            b.width = m_viewBounds.width;
        } else {
            b.y -= excess * pivot;
            b.height = m_viewBounds.height;
        }
    }
    m_contentBounds = b;
}

// The extra shift needed to close any gap at the edges if the content moved by delta. With the
// view at 0..300 and content at -200..300, a delta of -50 in y puts the top at 250, so the offset
// is +50. Content is at least as large as the view here, so opposite edges cannot both show a gap.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = m_contentBounds.Min() + delta, max = m_contentBounds.Max() + delta;
    if (horizontal) {
        if (min.x > m_viewBounds.x)
            offset.x = m_viewBounds.x - min.x;
        else if (max.x < m_viewBounds.x + m_viewBounds.width)
            offset.x = m_viewBounds.x + m_viewBounds.width - max.x;
    }
    if (vertical) {
        if (max.y < m_viewBounds.y + m_viewBounds.height)
            offset.y = m_viewBounds.y + m_viewBounds.height - max.y;
        else if (min.y > m_viewBounds.y)
            offset.y = m_viewBounds.y - min.y;
    }
    return offset;
}

// An axis that does not scroll keeps its present value, whatever the caller worked out for it.
// Non-finite and unchanged positions are dropped without an event.
void ScrollView::SetContentPosition(Vector2 position) {
    if (!content)
        return;
    if (!horizontal)
        position.x = content->anchoredPosition.x;
    if (!vertical)
        position.y = content->anchoredPosition.y;
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        return;
    if (position == content->anchoredPosition)
        return;
    content->anchoredPosition = position;
    UpdateBounds();
    ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    if (!content)
        return;
    UpdateBounds();
    // From where the pointer went down, so the content keeps up with the finger exactly.
    m_pointerStart = View().ScreenToLocal(data.pressPosition);
    m_contentStart = content->anchoredPosition;
    m_dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    if (!m_dragging || !content)
        return;
    UpdateBounds();
    // Measured in the viewport, which stays put while the content moves, and always from the start
    // of the drag, so rounding does not build up over many events.
    Vector2 delta = View().ScreenToLocal(data.position) - m_pointerStart;
    Vector2 position = m_contentStart + delta;
    // The stored bounds match the content's present position, so the proposal is passed as a
    // difference from that and not from the drag's start.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    // The position is already pulled back to the edge; elastic movement gives part of the
    // overshoot back. Pulled 100 past the edge of a view of 400, the content shows about 48.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, m_viewBounds.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, m_viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    // The velocity is kept, as LateUpdate carries on from it.
    m_dragging = false;
}

void ScrollView::OnScroll(PointerEventData& data) {
    if (!content)
        return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // A vertical-only list scrolls by whichever wheel axis moved more.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y))
        delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x))
        delta.x = delta.y;
    // Wheel up shows what is above: content moves down.
    Vector2 position = content->anchoredPosition + Vector2{delta.x, -delta.y} * scrollSensitivity;
    // The wheel stops at the edges in elastic mode too; only a drag stretches the content.
    if (movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - content->anchoredPosition);
    m_velocity = {};
    SetContentPosition(position);
}

void ScrollView::LateUpdate() {
    if (!content)
        return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime;
    // With no delta this is how far the content is out of bounds already.
    Vector2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Axis(m_velocity, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
                // The spring works on a copy of the speed, and what remains is stored only if it
                // is at least 1 unit per second.
                float speed = v;
                Axis(position, axis) =
                    SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis),
                               speed, elasticity, dt);
                v = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising to the power dt makes the slowdown independent of the frame rate: at 60
                // frames a second the factor is about 0.967, and 60 of them leave 0.135.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1)
                    v = 0;
                Axis(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // The inertia step may have crossed an edge, so the new position is corrected before it is
        // applied.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->anchoredPosition);
        SetContentPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        Vector2 moved = (content->anchoredPosition - m_previousPosition) / dt;
        // The measured speed is blended in, a sixth per frame at 60 frames a second, so one uneven
        // frame does not decide the speed on release.
        m_velocity = Vector2::Lerp(m_velocity, moved, std::min(dt * 10, 1.0f));
    }
    // Kept up to date outside drags too, so that the first frame of a drag measures only its own
    // movement.
    m_previousPosition = content->anchoredPosition;
}

// OnDrag does nothing after this until a new drag begins.
void ScrollView::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

Vector2 ScrollView::NormalizedPosition() {
    UpdateBounds();
    Vector2 n;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = axis == 0 ? m_contentBounds.width : m_contentBounds.height;
        float viewSize = axis == 0 ? m_viewBounds.width : m_viewBounds.height;
        float contentMin = axis == 0 ? m_contentBounds.x : m_contentBounds.y;
        float viewMin = axis == 0 ? m_viewBounds.x : m_viewBounds.y;
        float range = contentSize - viewSize;
        // With content 500 and view 300 the range is 200; content starting 100 below the view's
        // bottom gives 0.5. Content that fits has no range and gives 0.
        Axis(n, axis) = range > 0.001f ? (viewMin - contentMin) / range : 0;
    }
    return n;
}

void ScrollView::SetNormalizedPosition(Vector2 n) {
    if (!content)
        return;
    UpdateBounds();
    Vector2 current = NormalizedPosition();
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = axis == 0 ? m_contentBounds.width : m_contentBounds.height;
        float viewSize = axis == 0 ? m_viewBounds.width : m_viewBounds.height;
        float range = contentSize - viewSize;
        // A higher value shows more of the top or right, so the content moves the other way: from
        // 0.5 to 1 over a range of 200 subtracts 100. Values outside 0..1 are not limited here;
        // LateUpdate brings the content back unless movement is unrestricted.
        Axis(position, axis) -= (Axis(n, axis) - Axis(current, axis)) * range;
    }
    m_velocity = {};
    SetContentPosition(position);
}

bool ScrollView::AcceptsFocus() const {
    if (!keyboardScrolls || !content)
        return false;
    const Rect view = View().LocalRect();
    const Rect held = content->LocalRect();
    // The half unit keeps rounding differences from counting as overflow.
    return (vertical && held.height > view.height + 0.5f) ||
           (horizontal && held.width > view.width + 0.5f);
}

bool ScrollView::OnFocusedKey(Key key) {
    if (!AcceptsFocus())
        return false;
    Vector2 step; // the way the content moves: Down shows what is below, so it moves up
    if (vertical && (key == Key::Up || key == Key::Down))
        step.y = key == Key::Down ? 1 : -1;
    else if (horizontal && (key == Key::Left || key == Key::Right))
        step.x = key == Key::Right ? -1 : 1;
    else
        return false;
    UpdateBounds();
    const Vector2 before = content->anchoredPosition;
    // One key press moves as far as two wheel steps, 120 units by default.
    Vector2 position = before + step * (2 * scrollSensitivity);
    if (movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - before);
    m_velocity = {};
    SetContentPosition(position);
    // At the end already: the key goes on to move the focus.
    return content->anchoredPosition != before;
}

void ScrollView::Reveal(const RectTransform& target) {
    if (!content)
        return;
    UpdateBounds();
    RectTransform& view = View();
    Affine2D toView = view.WorldToLocal();
    Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    for (const Vector2& corner : target.WorldCorners()) {
        const Vector2 p = toView.Apply(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vector2 viewMin = m_viewBounds.Min(), viewMax = m_viewBounds.Max();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        float& s = Axis(shift, axis);
        // y grows upwards: the top end is the larger one, the left end the smaller.
        const float lo = Axis(min, axis), hi = Axis(max, axis);
        const float viewLo = Axis(viewMin, axis), viewHi = Axis(viewMax, axis);
        // A target larger than the view cannot fit, so its top or left end is aligned. Otherwise
        // the nearest end is brought in: a target at 250..350 in a view of 0..300 shifts by -50.
        if (hi - lo > viewHi - viewLo)
            s = axis == 0 ? viewLo - lo : viewHi - hi;
        else if (lo < viewLo)
            s = viewLo - lo;
        else if (hi > viewHi)
            s = viewHi - hi;
    }
    if (shift == Vector2{})
        return;
    // Near the end of the content the full shift could open a gap at the edge, so it is cut back.
    if (movementType != MovementType::Unrestricted)
        shift += CalculateOffset(shift);
    m_velocity = {};
    SetContentPosition(content->anchoredPosition + shift);
}

} // namespace Engine
