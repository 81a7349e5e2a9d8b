/*
 * Moves one keyboard focus between widgets in answer to keys, pointer presses and a regular look
 * by Refresh. Reach is settled by raycasting at a widget's middle, so what would stop a press
 * there also keeps the focus away. HandleKey offers a key to the focused widget first, then Move
 * picks a target from Reachable, by order or by distance. Changes go through SetFocused, which
 * tells handlers and listeners. The key paths and Refresh share m_fromKeyboard, which permits
 * automatic focusing, and m_waiting, the widgets that may get the focus back.
 */
#include "Engine/Input/KeyboardFocus.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/HandlerCalls.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasWalk.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr std::size_t k_waitingLimit = 8;
// Without a focus, the keyboard looks for one to give this often (seconds of real time).
constexpr double k_secondsBetweenLooks = 0.1;

// A live widget the keyboard may focus, reachable or not.
bool IsFocusWidget(const Object& object) {
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        // A selectable that is not interactable does not end the search: the same component may
        // still qualify as a focus handler, and so may a later one.
        if (auto* selectable = dynamic_cast<const Selectable*>(c.get());
            selectable && selectable->IsInteractable())
            return true;
        if (auto* handler = dynamic_cast<const IFocusHandler*>(c.get());
            handler && handler->AcceptsFocus())
            return true;
    }
    return false;
}

Rect WorldBounds(const Object& object) {
    return Rect::Around(object.Transform().WorldCorners());
}

Vector2 Middle(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// Screen directions (y up) of the arrow keys.
Vector2 DirectionOf(Key key) {
    switch (key) {
    case Key::Left:
        return {-1, 0};
    case Key::Right:
        return {1, 0};
    case Key::Up:
        return {0, 1};
    case Key::Down:
        return {0, -1};
    default:
        return {};
    }
}

} // namespace

void KeyboardFocus::SetFocused(Object* object) {
    if (object == m_focused.Get())
        return;
    // The new focus is stored before anyone is told, so a handler that asks Focused() already gets
    // the new widget.
    Ref<Object> previous = m_focused;
    m_focused = object;
    HandlerCalls::Execute<IFocusHandler>(previous.Get(),
                                         [](IFocusHandler& h) { h.OnFocusChanged(false); });
    // Reads m_focused again instead of the parameter, since the handlers just run may have moved
    // the focus or destroyed the object.
    HandlerCalls::Execute<IFocusHandler>(m_focused.Get(),
                                         [](IFocusHandler& h) { h.OnFocusChanged(true); });
    FocusChanged.Raise(m_focused.Get());
}

namespace {

// Whether a press at the middle of bounds reaches object or what lies in it.
bool PressReaches(const UISystem& ui, const Rect& bounds, const Object& object) {
    // A hit on a child counts, such as a label on its button; a graphic from elsewhere that covers
    // the middle does not.
    UISystem::Hit hit = ui.Raycast(Middle(bounds));
    if (!hit.graphic || hit.blocked)
        return false;
    const Object* reached = hit.graphic->GetObject();
    return reached == &object || reached->IsChildOf(&object);
}

// The scroll view whose content holds object, if any.
ScrollView* ScrollingParent(const Object& object) {
    // Starts at the parent, so a scroll view is not its own scrolling parent and Reveal can step
    // outward through nested ones. Parts beside the content, such as a scroll bar, do not count as
    // held.
    for (const Object* o = object.Parent(); o; o = o->Parent())
        if (auto* scroll = o->GetComponent<ScrollView>();
            scroll && scroll->IsActiveAndEnabled() && scroll->content &&
            object.IsChildOf(scroll->content->GetObject()))
            return scroll;
    return nullptr;
}

} // namespace

bool KeyboardFocus::CanFocus(const Object& object) const {
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || !IsFocusWidget(object))
        return false;
    if (PressReaches(m_ui, WorldBounds(object), object))
        return true;
    // Scrolled out of sight: reachable while the list itself is, and revealed when focused.
    ScrollView* scroll = ScrollingParent(object);
    if (!scroll)
        return false;
    const Object& view = scroll->viewport ? *scroll->viewport->GetObject() : *scroll->GetObject();
    return PressReaches(m_ui, WorldBounds(view), *scroll->GetObject());
}

void KeyboardFocus::Reveal(Object* object) {
    if (!object)
        return;
    for (ScrollView* scroll = ScrollingParent(*object); scroll;
         scroll = ScrollingParent(*scroll->GetObject()))
        scroll->Reveal(object->Transform());
}

std::vector<Object*> KeyboardFocus::Reachable() const {
    struct Item {
        Object* object;
        Rect bounds;
    };
    std::vector<Item> items;
    for (Canvas* canvas : Canvas::All())
        WalkCanvas(*canvas, [&](const CanvasNode& node) {
            // CanFocus comes last because it may cast rays, while the node's flags are already
            // known.
            if (node.interactable && node.blocksRaycasts && CanFocus(*node.object))
                items.push_back({node.object, WorldBounds(*node.object)});
        });
    // Rows from the top: a widget whose middle lies within half the height of the first of a
    // row belongs to that row; each row from the left.
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        return Middle(a.bounds).y > Middle(b.bounds).y;
    });
    std::vector<Object*> order;
    for (std::size_t start = 0; start < items.size();) {
        const Item& first = items[start];
        std::size_t end = start + 1;
        // Measured against the row's first widget, not the neighbour, so a slanting line of
        // widgets cannot chain into one row. With heights of 40 and a first middle at y 300, one
        // at 285 joins (15 is within 20) and one at 275 starts the next row.
        while (end < items.size() &&
               std::abs(Middle(items[end].bounds).y - Middle(first.bounds).y) <=
                   std::min(first.bounds.height, items[end].bounds.height) / 2)
            ++end;
        std::stable_sort(
            items.begin() + long(start), items.begin() + long(end),
            [](const Item& a, const Item& b) { return Middle(a.bounds).x < Middle(b.bounds).x; });
        for (std::size_t i = start; i < end; ++i)
            order.push_back(items[i].object);
        start = end;
    }
    return order;
}

bool KeyboardFocus::HandleKey(Key key) {
    if (Object* focused = m_focused.Get()) {
        bool used = false;
        // The handler is called before used is tested, so a second live handler still sees a key
        // that the first one used.
        HandlerCalls::Execute<IFocusHandler>(
            focused, [&](IFocusHandler& h) { used = h.OnFocusedKey(key) || used; });
        if (used) {
            m_fromKeyboard = true;
            return true;
        }
    }
    switch (key) {
    case Key::Tab:
    case Key::BackTab:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        m_fromKeyboard = true;
        // A deliberate move forgets the waiting widgets; otherwise Refresh could later pull the
        // focus back to one of them.
        m_waiting.clear();
        Move(key);
        return true;
    case Key::Enter:
    case Key::Space:
        if (!m_focused)
            return false;
        m_fromKeyboard = true;
        HandlerCalls::Execute<ISubmitHandler>(m_focused.Get(),
                                              [](ISubmitHandler& h) { h.OnSubmit(); });
        return true;
    default:
        return false;
    }
}

void KeyboardFocus::Move(Key key) {
    Object* focused = m_focused.Get();
    if (!focused || !CanFocus(*focused)) {
        FocusFirst(key == Key::BackTab);
        return;
    }
    if (key == Key::Tab || key == Key::BackTab) {
        const std::vector<Object*> order = Reachable();
        if (order.empty())
            return;
        const auto at = std::ranges::find(order, focused);
        const long n = long(order.size());
        long index = at == order.end() ? 0 : long(at - order.begin());
        // Wraps at both ends; adding n - 1 steps back without going negative: with four widgets,
        // BackTab from 0 gives (0 + 3) % 4 = 3.
        index = (index + (key == Key::Tab ? 1 : n - 1)) % n;
        SetFocused(order[std::size_t(index)]);
        Reveal(m_focused.Get());
        return;
    }
    if (Object* next = Nearest(*focused, key)) {
        SetFocused(next);
        Reveal(next);
    }
}

void KeyboardFocus::FocusFirst(bool last) {
    const std::vector<Object*> order = Reachable();
    if (order.empty())
        return;
    SetFocused(last ? order.back() : order.front());
    Reveal(m_focused.Get());
}

Object* KeyboardFocus::Nearest(const Object& from, Key direction) const {
    const Vector2 d = DirectionOf(direction);
    const Vector2 start = Middle(WorldBounds(from));
    Object* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (Object* candidate : Reachable()) {
        if (candidate == &from)
            continue;
        const Vector2 v = Middle(WorldBounds(*candidate)) - start;
        const float along = v.x * d.x + v.y * d.y;
        if (along < 1)
            continue;
        // Straight ahead counts more than near: a step aside costs twice a step forward.
        const float cost = along + 2 * std::abs(v.x * d.y - v.y * d.x);
        // For Right, a widget 100 straight ahead costs 100 and beats one 60 ahead and 30 aside,
        // which costs 120. On equal cost the earlier in reading order stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

void KeyboardFocus::PointerPressed(Object* hit) {
    // Cleared before SetFocused, so that listeners to FocusChanged already find the ring hidden
    // unless alwaysShown is set.
    m_fromKeyboard = false;
    m_waiting.clear();
    Object* widget = hit;
    while (widget && !IsFocusWidget(*widget))
        widget = widget->Parent();
    SetFocused(widget);
}

void KeyboardFocus::Refresh() {
    if (Object* focused = m_focused.Get(); focused && !CanFocus(*focused)) {
        // Removing an older entry first keeps one per widget, placed by its latest loss.
        std::erase(m_waiting, m_focused);
        m_waiting.push_back(m_focused);
        if (m_waiting.size() > k_waitingLimit)
            m_waiting.erase(m_waiting.begin());
        SetFocused(nullptr);
        // Lets the look below run in this same call instead of waiting out the interval.
        m_nextLook = 0;
    }
    if (m_focused || !(m_fromKeyboard || alwaysShown))
        return;
    if (Time::unscaledTime < m_nextLook)
        return;
    m_nextLook = Time::unscaledTime + k_secondsBetweenLooks;
    std::erase_if(m_waiting, [](const Ref<Object>& o) { return !o || o->IsDestroyed(); });
    for (auto it = m_waiting.rbegin(); it != m_waiting.rend(); ++it)
        if (CanFocus(**it)) {
            Object* back = it->Get();
            // std::next(it).base() is the forward iterator to the element that it refers to, so
            // this drops that widget and those lost after it: from A, B, C with C out of reach and
            // B reachable, only A remains. The pointer is taken first because erase invalidates
            // the iterator.
            m_waiting.erase(std::next(it).base(), m_waiting.end());
            SetFocused(back);
            return;
        }
    FocusFirst();
}

} // namespace Engine
