/*
 * Keeps a group's member list and turns members off through Toggle::Set, which calls back into the
 * group only when turning on.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/UI/Toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Add(Toggle* toggle) {
    if (std::find(m_toggles.begin(), m_toggles.end(), toggle) == m_toggles.end())
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& t : m_toggles)
        if (t && t->IsOn())
            return t.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Loops over a copy because ValueChanged handlers may add or remove members meanwhile.
    for (auto toggles = m_toggles; auto& t : toggles)
        if (t)
            t->Set(false, notify);
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (auto toggles = m_toggles; auto& t : toggles)
        if (t && t != on)
            t->Set(false, notify);
}

} // namespace Engine
