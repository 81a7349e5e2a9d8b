#pragma once
// Implemented by components that react to the player leaving the app and coming back: on a
// desktop the window losing and regaining the keyboard focus, on a phone the app going to the
// background and returning. Every live component that implements it is told, in the input phase.
namespace Engine {

class IApplicationFocusHandler {
public:
    virtual ~IApplicationFocusHandler() = default;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

} // namespace Engine
