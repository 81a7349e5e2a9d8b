#pragma once
// A pressable widget: Clicked after a press and release on it with no drag in between; Down
// and Up for companions such as click sounds and press effects. Nothing is raised while the
// button is not interactable.
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> Clicked;
    Event<> Down;
    Event<> Up;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnPressed(PointerEventData&) override { Down.Raise(); }
    void OnReleased(PointerEventData&) override { Up.Raise(); }
};

} // namespace Engine
