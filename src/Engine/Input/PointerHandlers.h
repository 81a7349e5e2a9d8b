#pragma once
// The interfaces a component implements to receive pointer and keyboard events. The event
// system sends each event to the first object, from the hit object up through its parents,
// that has a live component implementing the interface, and to every such component there.
#include "Engine/Input/PointerEventData.h"

#include <string>

namespace Engine {

// F9 opens developer tools on desktop; no editing widget uses it. Tab and BackTab (Shift+Tab)
// move the keyboard focus; Space and Enter press what has it (KeyboardFocus.h).
enum class Key {
    Backspace,
    Delete,
    Enter,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab,
    BackTab,
    Space,
    F9
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Sent to the object that received the down, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Down and up on the same object, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Sent to the drag target when the pointer goes down on it, before any drag (scroll views stop
// their inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// The drag target is the first object up from the hit with an IDragHandler.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// The selected object (focus) gets the keyboard; a press elsewhere deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKey(Key key) = 0;
};

// Enter or Space on the widget that has the keyboard focus: a button clicks, a switch flips.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

// A widget of its own that Tab reaches as it reaches buttons (the board of letters). While it
// has the keyboard focus, every key comes to it first.
class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    // True when the key was used (it then goes no further).
    virtual bool OnFocusedKey(Key key) = 0;
    virtual void OnFocusChanged(bool /*focused*/) {}
    // Whether Tab may stop here now.
    virtual bool AcceptsFocus() const { return true; }
};

} // namespace Engine
