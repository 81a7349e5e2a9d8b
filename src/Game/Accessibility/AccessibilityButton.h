#pragma once
// Opens the accessibility popup. Sits on a button's object.
#include "Engine/Core/Component.h"

namespace Halvane::Quillory {

class AccessibilityButton : public Engine::Component {
protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
