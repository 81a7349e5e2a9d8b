#pragma once
// A spinner: while enabled, the object turns clockwise about z, one turn per speed seconds,
// without end.
#include "Engine/Core/Component.h"
#include "Engine/Tweens/TweenRef.h"

namespace Halvane::Quillory {

class TweenRotate : public Engine::Component {
public:
    float speed = 0.8f; // seconds per turn

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
