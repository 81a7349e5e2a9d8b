/*
 * Funnels state changes through Set, which turns off the group's other members before showing the
 * graphic and raising the event.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = m_group.Get())
        old->Remove(this);
    m_group = group;
    if (group) {
        group->Add(this);
        // A toggle that joins while on wins: the other members go off without raising
        // ValueChanged.
        if (m_isOn)
            group->NotifyToggleOn(this, false);
    }
}

void Toggle::OnDestroy() {
    if (auto* group = m_group.Get())
        group->Remove(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Flip();
}

void Toggle::Flip() {
    if (!IsInteractable())
        return;
    ToggleGroup* group = m_group.Get();
    if (m_isOn && group && !group->allowSwitchOff)
        return;
    SetIsOn(!m_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn)
        return;
    // Stored before the group and the listeners hear of it, so their handlers already read the new
    // value.
    m_isOn = on;
    if (on)
        if (auto* group = m_group.Get())
            group->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify)
        ValueChanged.Raise(on);
}

void Toggle::ShowGraphic() const {
    if (auto* g = graphic.Get())
        g->SetEnabled(m_isOn);
}

} // namespace Engine
