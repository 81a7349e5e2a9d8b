#include "Engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        Clicked.Raise();
}

} // namespace Engine
