#pragma once
// An on/off widget: a click flips it (in a group that allows no empty choice, a click on the
// toggle that is on does nothing). ValueChanged follows every change except those made with
// SetIsOnWithoutNotify. The checkmark graphic is shown while on; the UI tree tells its state as
// "on". Enter or Space with the keyboard focus on it acts as a click.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiTreeFields.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable,
               public IPointerClickHandler,
               public ISubmitHandler,
               public IUiTreeFields {
public:
    Ref<Graphic> graphic; // shown while on
    Event<bool> ValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override { Flip(); }
    void AddUiTreeFields(UiTreeFields& node) const override { node.Set("on", m_isOn); }

protected:
    void OnEnable() override { ShowGraphic(); }
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void Flip();
    void ShowGraphic() const;

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

} // namespace Engine
