/*
 * Follows the toggle beside it: a value change tweens handle and colour over 0.3 seconds, while
 * enabling sets both directly. Either way the running tweens are killed first.
 */
#include "Game/Layout/ToggleAnim.h"

#include "Engine/Core/Object.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

void ToggleAnim::Awake() {
    toggle = GetComponent<Engine::Toggle>();
    if (toggle)
        Listen(toggle->ValueChanged, [this](bool on) { Animate(on); });
}

void ToggleAnim::OnEnable() {
    // A tween left from before would go on moving the handle or colour away from the values set
    // here.
    Stop();
    const bool on = toggle && toggle->IsOn();
    if (handleTrans)
        handleTrans->anchoredPosition.x = on ? handlePosX : -handlePosX;
    if (image)
        image->SetColor(on ? onColor : offColor);
}

void ToggleAnim::Animate(bool on) {
    // Otherwise quick toggling would leave two tweens pulling the same handle in opposite
    // directions.
    Stop();
    if (handleTrans)
        m_handleAnim =
            Engine::TweenAnchoredPositionX(*handleTrans, on ? handlePosX : -handlePosX, 0.3)
                .SetEase(Engine::Ease::OutCubic);
    if (image)
        m_colorAnim = Engine::TweenColor(*image, on ? onColor : offColor, 0.3)
                          .SetEase(Engine::Ease::OutCubic);
}

void ToggleAnim::Stop() {
    m_handleAnim.Kill();
    m_colorAnim.Kill();
}

} // namespace Halvane::Quillory
