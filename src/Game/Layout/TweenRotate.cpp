/*
 * Restarts a linear rotation tween on each enable and kills it on disable.
 */
#include "Game/Layout/TweenRotate.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Tweens/RectTransformTweens.h"

namespace Halvane::Quillory {

void TweenRotate::OnEnable() {
    m_anim.Kill();
    // Starting from 0 makes each loop a full turn, and since 0 and -360 look alike the repeat
    // shows no jump.
    Transform().localRotation = 0;
    m_anim = Engine::TweenRotation(Transform(), -360, speed)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(Engine::Tween::kEndless);
}

void TweenRotate::OnDisable() {
    m_anim.Kill();
}

} // namespace Halvane::Quillory
