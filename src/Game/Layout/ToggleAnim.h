#pragma once
// Animates an on/off switch: the handle slides to its side and the background takes the
// state's colour.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"

namespace Halvane::Quillory {

class ToggleAnim : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RectTransform> handleTrans;
        Engine::Ref<Engine::Image> image; // the switch background
    };
    explicit ToggleAnim(Parts parts) : m_parts(std::move(parts)) {}

    float handlePosX = 0; // the handle's x offset: +handlePosX on, -handlePosX off
    Engine::Color onColor;
    Engine::Color offColor;

protected:
    void Awake() override;
    // Shows the current state at once.
    void OnEnable() override;

private:
    void Animate(bool on);
    void Stop();

    const Parts m_parts;
    Engine::Ref<Engine::Toggle> m_toggle;
    Engine::TweenRef m_handleAnim;
    Engine::TweenRef m_colorAnim;
};

} // namespace Halvane::Quillory
