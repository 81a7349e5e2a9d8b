#pragma once
// Toggles of which at most one is on; unless allowSwitchOff, exactly one once any is on.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Ref<Toggle>>& Toggles() const { return m_toggles; }
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // Turns the others off when one turns on.
    void NotifyToggleOn(Toggle* on, bool notify);

    std::vector<Ref<Toggle>> m_toggles;
};

} // namespace Engine
