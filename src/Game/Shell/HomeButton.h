#pragma once
// Goes home from any view: the main menu opens on a new stack. Sits on a button's object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

class HomeButton : public Engine::Component {
protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> m_button;
};

} // namespace Halvane::Quillory
