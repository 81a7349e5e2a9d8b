/*
 * Scales the button's object with tweens started by the button's own events, which Awake
 * subscribes to according to methodCall. The running tween is held in m_anim, and each new one
 * first kills the last, so two never drive the scale together.
 */
#include "Game/Layout/BounceEffectButton.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"

namespace Halvane::Quillory {

void BounceEffectButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (!m_button)
        return;
    // Read once here, so changing methodCall after Awake has no effect.
    if (methodCall == MethodCall::OnDown) {
        // The button raises Down only while it is interactable.
        Listen(m_button->Down, [this] { ScaleTo(scale, 0.1); });
        Listen(m_button->Up, [this] { ScaleTo(1, 0.2); });
    } else {
        Listen(m_button->Clicked, [this] {
            m_anim.Kill();
            m_anim = Engine::NewSequence()
                         .Append(Engine::TweenScale(Transform(), scale, 0.1))
                         .Append(Engine::TweenScale(Transform(), 1, 0.2));
        });
    }
}

void BounceEffectButton::ScaleTo(float target, double duration) {
    m_anim.Kill();
    m_anim = Engine::TweenScale(Transform(), target, duration);
}

} // namespace Halvane::Quillory
