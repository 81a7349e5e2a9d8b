#pragma once
// Opens the accessibility popup. Sits on a button's object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

class AccessibilityButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button; // the button on the same object

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
