#pragma once
// A button companion that plays the click sound, at most once per 0.2 seconds of game time.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Sound/MethodCall.h"

namespace Halvane::Quillory {

class PlaySoundOnButton : public Engine::Component {
public:
    MethodCall methodCall = MethodCall::OnClick;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Press();
    Engine::Event<>& Trigger() const;

    Engine::Ref<Engine::Button> m_button;
    bool m_allowPressing = true;
};

} // namespace Halvane::Quillory
