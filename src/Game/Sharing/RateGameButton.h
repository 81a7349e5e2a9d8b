#pragma once
// Opens the game's store page to rate it (sits on a button's object).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

class RateGameButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button; // the button on the same object

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
