#pragma once
// Turns one pointer (the mouse, or the first finger of a touch screen) into events for the
// topmost raycast target under it: down, up and click; after the pointer has moved dragThreshold
// pixels from where it went down, begin drag, drag and end drag to the drag target. A drag
// that begins takes the press away from a different pressed object (it gets its up at once and
// no click). Hits inside a non-interactable canvas group reach nobody.
//
// Backends and tests queue input; it is dispatched in the input phase of the next frame. A
// change of the app's focus goes to every live IApplicationFocusHandler (ApplicationFocus.h).
//
// A key goes first to the selected object (a text field being edited keeps every key but Tab
// and BackTab, which end the editing), then to the keyboard focus (KeyboardFocus.h); a key
// neither used is raised as UnusedKey (Escape to go back, for example).
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyboardFocus.h"
#include "Engine/Input/PointerEventData.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Object;
class Runtime;
class UISystem;

class EventSystem {
public:
    EventSystem(Runtime& runtime, UISystem& ui);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The live event system, or none.
    static EventSystem* Current();

    float dragThreshold = 10; // screen pixels

    void QueuePointerDown(Vector2 screen);
    void QueuePointerMove(Vector2 screen);
    void QueuePointerUp(Vector2 screen);
    void QueueScroll(Vector2 screen, Vector2 delta);
    void QueueText(std::string utf8);
    void QueueKey(Key key);
    // The app lost (false) or regained (true) the focus; repeats of the same state are dropped.
    void QueueFocusChange(bool hasFocus);
    // Runs what was queued; the input phase calls it.
    void DispatchQueued();

    Object* Selected() const { return m_selected.Get(); }
    void SetSelected(Object* object);
    bool IsPointerDown() const { return m_pointerDown; }
    bool HasFocus() const { return m_hasFocus; }

    KeyboardFocus& Keyboard() { return m_keyboard; }
    const KeyboardFocus& Keyboard() const { return m_keyboard; }

    // Every key, after the selected object and the keyboard focus have had it: for shortcuts
    // that need no focus.
    Event<Key> KeyPressed;
    // Every key that neither the selected object nor the keyboard focus used.
    Event<Key> UnusedKey;

    // Backends install this to open and close the system's text input (on-screen keyboard).
    std::function<void(bool)> textInputSwitch;

private:
    struct InputEvent {
        enum class Kind { Down, Move, Up, Scroll, Text, Key, Focus } kind;
        Vector2 p;
        Vector2 delta;
        std::string text;
        Engine::Key key = Engine::Key::Enter;
        bool focus = true;
    };

    void Down(Vector2 p);
    void Move(Vector2 p);
    void Up(Vector2 p);
    void Wheel(Vector2 p, Vector2 delta);
    void Focus(bool hasFocus);
    void DispatchKey(Key key);
    Object* HitObject(Vector2 p) const;

    Runtime& m_runtime;
    UISystem& m_ui;
    KeyboardFocus m_keyboard;
    int m_hook = 0;
    std::vector<InputEvent> m_queue;
    PointerEventData m_data;
    Ref<Object> m_clickTarget;
    Ref<Object> m_selected;
    bool m_pointerDown = false;
    bool m_hasFocus = true;
};

} // namespace Engine
