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
        m_down = button->Down.Add([this] { ScaleTo(scale, 0.1); });
        m_up = button->Up.Add([this] { ScaleTo(1, 0.2); });
    } else {
        m_clicked = button->Clicked.Add([this] {
            anim.Kill();
            anim = Engine::NewSequence()
                       .Append(Engine::TweenScale(Transform(), scale, 0.1))
                       .Append(Engine::TweenScale(Transform(), 1, 0.2));
        });
    }
}

void BounceEffectButton::OnDestroy() {
    anim.Kill();
    if (!button)
        return;
    button->Down.Remove(m_down);
    button->Up.Remove(m_up);
    button->Clicked.Remove(m_clicked);
}

void BounceEffectButton::ScaleTo(float target, double duration) {
    anim.Kill();
    anim = Engine::TweenScale(Transform(), target, duration);
}

} // namespace Halvane::Quillory
