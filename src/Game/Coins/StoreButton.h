#pragma once
// On a button that opens the coin store (the main menu's, the puzzle view's): a click opens the
// store over whatever is on screen.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

class StoreButton : public Engine::Component {
protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> m_button; // the button on the same object
};

} // namespace Halvane::Quillory
