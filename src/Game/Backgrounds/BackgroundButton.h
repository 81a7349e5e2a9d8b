#pragma once
// Opens the background view with a push (sits on a button's object).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

class BackgroundButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> m_button; // the button on the same object

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
