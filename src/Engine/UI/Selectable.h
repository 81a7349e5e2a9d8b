#pragma once
// Base of the widgets a pointer presses: interactable flag, pressed state, and a colour tint
// of the target graphic for the normal, pressed and disabled states. A widget inside a
// non-interactable canvas group is not interactable either. The keyboard presses one with
// PressBriefly: it shows pressed for a moment, as under a finger, and then lets go.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Color.h"
#include "Engine/Tweens/TweenRef.h"

#include <functional>

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.86f, 0.86f, 0.86f, 1};
        Color disabled{0.78f, 0.78f, 0.8f, 0.6f};
    };

    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Interactable, enabled and in no non-interactable canvas group.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    virtual void OnPressed(PointerEventData&) {}
    virtual void OnReleased(PointerEventData&) {}
    // Pressed now, released a tenth of a second later (real time), then released() runs if the
    // widget is still interactable. Nothing while it is pressed already or not interactable.
    void PressBriefly(std::function<void()> released);

private:
    void ApplyTint() const;
    bool m_interactable = true;
    bool m_pressed = false;
    TweenRef m_keyPress;
};

} // namespace Engine
