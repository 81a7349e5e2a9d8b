/*
 * Turns queued input into handler calls on UI objects once per frame. The Queue functions only
 * append, and the input hook drains the queue in order, so a press and a release within one frame
 * both take effect. A press fixes its targets in m_data and m_clickTarget, and later moves and the
 * release go to those targets. Text goes to the selected object; keys try it first, then
 * m_keyboard. Targets are weak references, so an object deleted during a press simply drops out.
 */
#include "Engine/Input/EventSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/ApplicationFocus.h"
#include "Engine/Input/HandlerCalls.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"

namespace Engine {

namespace {

EventSystem* s_current = nullptr;

using HandlerCalls::Execute;
using HandlerCalls::ExecuteHierarchy;
using HandlerCalls::FindHandler;

} // namespace

EventSystem::EventSystem(Runtime& runtime, UISystem& ui)
    : m_runtime(runtime), m_ui(ui), m_keyboard(ui) {
    s_current = this;
    m_hook = runtime.AddFrameHook(FramePhase::Input, [this] { DispatchQueued(); });
}

// The hook captures this, so it must be removed before the object goes. The pointer is cleared
// only if a newer event system has not replaced it.
EventSystem::~EventSystem() {
    m_runtime.RemoveFrameHook(m_hook);
    if (s_current == this)
        s_current = nullptr;
}

EventSystem* EventSystem::Current() {
    return s_current;
}

void EventSystem::QueuePointerDown(Vector2 p) {
    m_queue.push_back({InputEvent::Kind::Down, p, {}, {}});
}
void EventSystem::QueuePointerMove(Vector2 p) {
    m_queue.push_back({InputEvent::Kind::Move, p, {}, {}});
}
void EventSystem::QueuePointerUp(Vector2 p) {
    m_queue.push_back({InputEvent::Kind::Up, p, {}, {}});
}
void EventSystem::QueueScroll(Vector2 p, Vector2 delta) {
    m_queue.push_back({InputEvent::Kind::Scroll, p, delta, {}});
}
void EventSystem::QueueText(std::string utf8) {
    m_queue.push_back({InputEvent::Kind::Text, {}, {}, std::move(utf8)});
}
void EventSystem::QueueKey(Key key) {
    m_queue.push_back({InputEvent::Kind::Key, {}, {}, {}, key});
}

void EventSystem::QueueFocusChange(bool hasFocus) {
    InputEvent e{InputEvent::Kind::Focus, {}, {}, {}};
    e.focus = hasFocus;
    m_queue.push_back(std::move(e));
}

void EventSystem::DispatchQueued() {
    // Input queued by a handler lands in the emptied member and waits for the next frame.
    auto queue = std::move(m_queue);
    m_queue.clear();
    for (auto& e : queue) {
        switch (e.kind) {
        case InputEvent::Kind::Down:
            Down(e.p);
            break;
        case InputEvent::Kind::Move:
            Move(e.p);
            break;
        case InputEvent::Kind::Up:
            Up(e.p);
            break;
        case InputEvent::Kind::Scroll:
            Wheel(e.p, e.delta);
            break;
        case InputEvent::Kind::Text:
            Execute<ISelectHandler>(Selected(), [&](ISelectHandler& h) { h.OnTextInput(e.text); });
            break;
        case InputEvent::Kind::Key:
            DispatchKey(e.key);
            break;
        case InputEvent::Kind::Focus:
            Focus(e.focus);
            break;
        }
    }
    // Runs every frame after the events, even when the queue was empty.
    m_keyboard.Refresh();
}

// Offers the key to the selected object, then to m_keyboard. KeyPressed is raised either way,
// UnusedKey only when neither used the key.
void EventSystem::DispatchKey(Key key) {
    bool used = false;
    if (Object* editing = Selected();
        editing && HandlerCalls::HasHandler<ISelectHandler>(*editing)) {
        // Tab ends the selection but leaves used false, so the same key goes on to m_keyboard.
        if (key == Key::Tab || key == Key::BackTab)
            SetSelected(nullptr);
        else
            used = Execute<ISelectHandler>(editing, [&](ISelectHandler& h) { h.OnKey(key); });
    }
    if (!used)
        used = m_keyboard.HandleKey(key);
    KeyPressed.Raise(key);
    if (!used)
        UnusedKey.Raise(key);
}

// A blocked hit counts as hitting nothing.
Object* EventSystem::HitObject(Vector2 p) const {
    auto hit = m_ui.Raycast(p);
    if (!hit.graphic || hit.blocked)
        return nullptr;
    return hit.graphic->GetObject();
}

// The new selection is stored before the callbacks, so handlers already see it. It is read again
// for OnSelect because OnDeselect may have destroyed the object.
void EventSystem::SetSelected(Object* object) {
    if (object == m_selected.Get())
        return;
    Object* previous = m_selected.Get();
    m_selected = object;
    Execute<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(m_selected.Get(), [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Down(Vector2 p) {
    if (m_pointerDown)
        Up(m_data.position); // a lost release: close the old press first
    // Starts from fresh data so that nothing from the previous press, such as its drag target,
    // carries over.
    m_data = PointerEventData{};
    m_data.position = m_data.pressPosition = p;
    m_pointerDown = true;
    Object* hit = HitObject(p);
    m_keyboard.PointerPressed(hit);
    // A press that finds no select handler clears the selection.
    SetSelected(FindHandler<ISelectHandler>(hit));
    Object* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(m_data); });
    m_clickTarget = FindHandler<IPointerClickHandler>(hit);
    // The object that handled the press is owed the release. If none did, the click target takes
    // its place.
    m_data.pointerPress = pressed ? pressed : m_clickTarget.Get();
    // Only a candidate for now: dragging begins in Move, once the pointer has gone far enough.
    m_data.pointerDrag = FindHandler<IDragHandler>(hit);
    Execute<IInitializePotentialDragHandler>(
        m_data.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(m_data); });
}

void EventSystem::Move(Vector2 p) {
    // Position and delta are kept up to date even with no press, though handlers are called only
    // during one.
    m_data.delta = p - m_data.position;
    m_data.position = p;
    if (!m_pointerDown)
        return;
    Object* drag = m_data.pointerDrag.Get();
    if (!drag)
        return;
    // Measured from the press point, so slow movement adds up: with a threshold of 10, steps of 4
    // pixels in a line start the drag on the third, at 12.
    if (!m_data.dragging && Vector2::Distance(p, m_data.pressPosition) >= dragThreshold) {
        m_data.dragging = true;
        // Once a drag starts, this press can no longer become a click.
        m_clickTarget.Reset();
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(m_data); });
        Object* pressed = m_data.pointerPress.Get();
        // A pressed object other than the drag target gets its release now, and the reset keeps Up
        // from sending a second one. If they are the same object, it gets the release in Up.
        if (pressed && pressed != m_data.pointerDrag.Get()) {
            Execute<IPointerUpHandler>(pressed,
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(m_data); });
            m_data.pointerPress.Reset();
        }
    }
    // The move that begins a drag also delivers its first OnDrag. The target is read again because
    // the handlers above may have destroyed it.
    if (m_data.dragging)
        Execute<IDragHandler>(m_data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(m_data); });
}

void EventSystem::Up(Vector2 p) {
    if (!m_pointerDown)
        return;
    // A release at a new position counts as a move first, which may itself start a drag and so
    // rule out the click.
    if (!(p == m_data.position))
        Move(p);
    m_pointerDown = false;
    Execute<IPointerUpHandler>(m_data.pointerPress.Get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(m_data); });
    // Read after the pointer-up call, whose handler may have destroyed the target.
    Object* clickTarget = m_clickTarget.Get();
    // The release must resolve to the same click handler as the press, so sliding off cancels the
    // click even without a drag.
    if (clickTarget && !m_data.dragging &&
        FindHandler<IPointerClickHandler>(HitObject(p)) == clickTarget)
        Execute<IPointerClickHandler>(clickTarget,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(m_data); });
    if (m_data.dragging)
        Execute<IEndDragHandler>(m_data.pointerDrag.Get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(m_data); });
    // The press state is cleared after the calls, so the end-drag handler still sees dragging set
    // and its targets in m_data.
    m_data.dragging = false;
    m_data.pointerPress.Reset();
    m_data.pointerDrag.Reset();
    m_clickTarget.Reset();
}

// Repeated reports of the same state are ignored, so handlers hear only changes.
void EventSystem::Focus(bool hasFocus) {
    if (hasFocus == m_hasFocus)
        return;
    m_hasFocus = hasFocus;
    // A press held while the focus went away never gets its release.
    if (!hasFocus && m_pointerDown)
        Up(m_data.position);
    // FindAll includes inactive objects, hence the filter. Handlers are collected as weak
    // references first and checked again before each call, because one callback may destroy or
    // disable another's component.
    std::vector<Ref<Component>> handlers;
    for (auto* handler : Scene::FindAll<IApplicationFocusHandler>())
        if (auto* component = dynamic_cast<Component*>(handler);
            component && component->IsActiveAndEnabled())
            handlers.emplace_back(component);
    for (auto& component : handlers) {
        if (!component || !component->IsActiveAndEnabled())
            continue;
        // A standard exception from one handler is logged, and the others are still told.
        try {
            dynamic_cast<IApplicationFocusHandler*>(component.Get())->OnApplicationFocus(hasFocus);
        } catch (const std::exception& error) {
            Log::Exception(error, component.Get());
        }
    }
}

void EventSystem::Wheel(Vector2 p, Vector2 delta) {
    // Uses its own event data so that scrolling during a press leaves the press and drag state
    // alone.
    PointerEventData data;
    data.position = p;
    data.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(HitObject(p), [&](IScrollHandler& h) { h.OnScroll(data); });
}

} // namespace Engine
