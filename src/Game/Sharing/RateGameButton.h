#pragma once
// Opens the game's store page to rate it (sits on a button's object).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

class RateGameButton : public Engine::Component {
protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> m_button; // the button on the same object
};

} // namespace Halvane::Quillory
