/*
 * Subscribes to the button's events once in Awake and answers them with scale tweens on the same
 * object. Both modes keep their running tween in anim, so a new one replaces the old.
 */
#include "Game/Layout/BounceEffectButton.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"

namespace Halvane::Quillory {

void BounceEffectButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (!button)
        return;
    if (methodCall == MethodCall::OnDown) {
        // The button raises Down only while it is interactable.
        Listen(button->Down, [this] { ScaleTo(scale, 0.1); });
        Listen(button->Up, [this] { ScaleTo(1, 0.2); });
    } else {
        Listen(button->Clicked, [this] {
            anim.Kill();
            anim = Engine::NewSequence()
                       .Append(Engine::TweenScale(Transform(), scale, 0.1))
                       .Append(Engine::TweenScale(Transform(), 1, 0.2));
        });
    }
}

void BounceEffectButton::ScaleTo(float target, double duration) {
    // A quick release can arrive during the 0.1 press tween; killing it keeps two tweens from
    // driving one scale.
    anim.Kill();
    anim = Engine::TweenScale(Transform(), target, duration);
}

} // namespace Halvane::Quillory
