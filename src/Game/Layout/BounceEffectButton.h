#pragma once
// A press effect: the button's object shrinks to `scale` while pressed (OnDown) or bounces
// once after a click (OnClick).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/Button.h"
#include "Game/Sound/MethodCall.h"

namespace Halvane::Quillory {

class BounceEffectButton : public Engine::Component {
public:
    MethodCall methodCall = MethodCall::OnDown;
    float scale = 0.9f;

protected:
    void Awake() override;

private:
    void ScaleTo(float target, double duration);

    Engine::Ref<Engine::Button> m_button;
    Engine::TweenRef m_anim; // dies with the button
};

} // namespace Halvane::Quillory
