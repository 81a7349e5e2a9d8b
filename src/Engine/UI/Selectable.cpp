/*
 * Tracks one pressed state, set by a pointer or by PressBriefly, and derives the tint from it and
 * from IsInteractable. Press and release both update the state and tint before calling the
 * OnPressed or OnReleased hook.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/Object.h"
#include "Engine/Input/PointerEventData.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    if (!m_interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at this object and goes up to the root; a disabled group has no say.
    for (const Object* o = GetObject(); o; o = o->Parent())
        for (auto* group : o->GetComponents<CanvasGroup>())
            if (group->IsActiveAndEnabled() && !group->interactable)
                return false;
    return true;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable())
        return;
    m_pressed = true;
    ApplyTint();
    OnPressed(data);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Interactability is not asked again, so a widget switched off during a press still gets its
    // release.
    if (!m_pressed)
        return;
    m_pressed = false;
    ApplyTint();
    OnReleased(data);
}

void Selectable::PressBriefly(std::function<void()> released) {
    if (m_pressed || !IsInteractable())
        return;
    PointerEventData data;
    m_pressed = true;
    ApplyTint();
    OnPressed(data);
    m_keyPress = DelayedCall(
        0.1,
        [this, released = std::move(released)] {
            // A pointer release may have ended the press during the delay.
            if (!m_pressed)
                return;
            PointerEventData up;
            m_pressed = false;
            ApplyTint();
            OnReleased(up);
            // Asked after OnReleased, which may itself have switched the widget off.
            if (released && IsInteractable())
                released();
        },
        true);
    m_keyPress.SetLink(GetObject());
}

void Selectable::LateUpdate() {
    // Repeated each frame because a canvas group above can change without telling this widget.
    ApplyTint();
}

void Selectable::OnDisable() {
    m_keyPress.Kill();
    m_pressed = false;
    if (auto* graphic = targetGraphic.Get())
        graphic->transitionTint = colors.normal;
}

void Selectable::ApplyTint() const {
    if (auto* graphic = targetGraphic.Get())
        graphic->transitionTint = !IsInteractable() ? colors.disabled
                                  : m_pressed       ? colors.pressed
                                                    : colors.normal;
}

} // namespace Engine
