/*
 * Raises Clicked from pointer clicks while interactable, and from submits through PressBriefly.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        Clicked.Raise();
}

void Button::OnSubmit() {
    PressBriefly([this] { Clicked.Raise(); });
}

} // namespace Engine
