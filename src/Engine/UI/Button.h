#pragma once
// A pressable widget: Clicked after a press and release on it with no drag in between; Down
// and Up for companions such as click sounds and press effects. Nothing is raised while the
// button is not interactable. Enter or Space on a button with the keyboard focus presses it
// briefly and clicks it.
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> Clicked;
    Event<> Down;
    Event<> Up;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;

protected:
    void OnPressed(PointerEventData&) override { Down.Raise(); }
    void OnReleased(PointerEventData&) override { Up.Raise(); }
};

} // namespace Engine
