#pragma once
// On a button that leads out of the game or into a moment no ad should interrupt: a click sets
// the shared ad delay to `seconds`.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Tessivar::Ads {

class DelayedAdButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button; // set in the editor
    float seconds = 15;                 // set in the editor

protected:
    void Awake() override;
};

} // namespace Tessivar::Ads
