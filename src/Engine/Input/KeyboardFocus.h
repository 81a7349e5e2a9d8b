#pragma once
// The keyboard's way through the interface: one widget at a time has the keyboard focus. Tab and
// BackTab walk every widget a press could reach now (buttons, switches, text fields, and widgets
// of their own that implement IFocusHandler) in reading order, top to bottom and left to right;
// the arrow keys move to the nearest one in their direction; Enter and Space press it
// (ISubmitHandler). A widget with IFocusHandler takes every key first while focused.
//
// The focus is shown (RingShown) once the keyboard has moved it and until the pointer presses
// somewhere, or all the time when alwaysShown is set; then a screen that opens also gets its
// first widget focused. A widget scrolled out of a list's sight is reachable while the list is,
// and the list scrolls to it when it gets the focus. A widget that goes out of reach (a popup
// opened over it, its view closed) loses the focus; when it can be reached again before anything
// else took the focus from the keyboard, it gets it back.
//
// The event system owns it: EventSystem::Current()->Keyboard().
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Rect.h"

#include <vector>

namespace Engine {

class Object;
class UISystem;

class KeyboardFocus {
public:
    explicit KeyboardFocus(UISystem& ui) : m_ui(ui) {}

    // The focus is shown at all times, and every screen that opens gets its first widget
    // focused (for players who play with the keyboard only).
    bool alwaysShown = false;

    Object* Focused() const { return m_focused.Get(); }
    // Gives the focus to object (none: nobody); the old and new IFocusHandlers are told.
    void SetFocused(Object* object);
    // Whether the focus should be drawn now.
    bool RingShown() const { return m_focused && (m_fromKeyboard || alwaysShown); }
    // Raised after every change of the focused widget (none included).
    Event<Object*> FocusChanged;

    // The widgets the keyboard can reach now, in reading order.
    std::vector<Object*> Reachable() const;
    // Whether a press at the middle of object would reach it now and it is a live, interactable
    // widget the keyboard may focus.
    bool CanFocus(const Object& object) const;

    // A key for the focus; true when it was used.
    bool HandleKey(Key key);
    // The pointer went down on hit (may be none): the focus goes to the widget pressed, or to
    // nobody, and is no longer shown.
    void PointerPressed(Object* hit);
    // Once a frame, after the layout: drops a focus that went out of reach, gives one back.
    void Refresh();

private:
    void Move(Key key);
    void FocusFirst(bool last = false);
    Object* Nearest(const Object& from, Key direction) const;
    // Scrolls every list that holds object so that it is in sight.
    static void Reveal(Object* object);

    UISystem& m_ui;
    Ref<Object> m_focused;
    // Widgets that lost the focus by going out of reach, the most recent last.
    std::vector<Ref<Object>> m_waiting;
    bool m_fromKeyboard = false;
    double m_nextLook = 0; // real time
};

} // namespace Engine
