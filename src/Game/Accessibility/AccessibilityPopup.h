#pragma once
// The accessibility options (AccessibilityOptions.h), one switch each: a switch stores its
// option at once. Each time it opens, the switches show the saved options.
//
//   AccessibilityPopup::Instance()->Open({});
#include "Engine/Core/Ref.h"
#include "Engine/UI/Toggle.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Shell/DefaultPopup.h"

#include <utility>
#include <vector>

namespace Halvane::Quillory {

class AccessibilityPopup : public DefaultPopup<AccessibilityPopup> {
public:
    struct Parts {
        PopupParts frame;
        // The switch of each option.
        std::vector<std::pair<AccessibilityOption, Engine::Ref<Engine::Toggle>>> switches;
    };
    explicit AccessibilityPopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

protected:
    void Start() override;
    void OnEnable() override;

private:
    void ShowOptions();

    const Parts m_parts;
};

} // namespace Halvane::Quillory
