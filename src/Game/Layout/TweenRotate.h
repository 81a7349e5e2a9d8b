#pragma once
// A spinner: while enabled, the object turns clockwise about z, one turn per _speed seconds,
// without end.
#include "Engine/Core/Component.h"
#include "Engine/Tweens/TweenRef.h"

namespace Halvane::Quillory {

class TweenRotate : public Engine::Component {
public:
    float _speed = 0.8f; // seconds per turn (set in the editor)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
