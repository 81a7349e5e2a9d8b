/*
 * Shows the toggle's state in two ways: OnEnable sets the handle position and colour directly,
 * while a change of value starts 0.3 s tweens towards the same end values. Both call Stop first,
 * so a tween still running cannot overwrite what they set.
 */
#include "Game/Layout/ToggleAnim.h"

#include "Engine/Core/Object.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

void ToggleAnim::Awake() {
    m_toggle = GetComponent<Engine::Toggle>();
    if (m_toggle)
        Listen(m_toggle->ValueChanged, [this](bool on) { Animate(on); });
}

void ToggleAnim::OnEnable() {
    Stop();
    // A missing toggle counts as off.
    const bool on = m_toggle && m_toggle->IsOn();
    if (m_parts.handleTrans)
        m_parts.handleTrans->anchoredPosition.x = on ? handlePosX : -handlePosX;
    if (m_parts.image)
        m_parts.image->SetColor(on ? onColor : offColor);
}

void ToggleAnim::Animate(bool on) {
    Stop();
    if (m_parts.handleTrans)
        m_handleAnim =
            Engine::TweenAnchoredPositionX(*m_parts.handleTrans, on ? handlePosX : -handlePosX, 0.3)
                .SetEase(Engine::Ease::OutCubic);
    if (m_parts.image)
        m_colorAnim = Engine::TweenColor(*m_parts.image, on ? onColor : offColor, 0.3)
                          .SetEase(Engine::Ease::OutCubic);
}

void ToggleAnim::Stop() {
    m_handleAnim.Kill();
    m_colorAnim.Kill();
}

} // namespace Halvane::Quillory
