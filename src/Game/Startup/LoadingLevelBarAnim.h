#pragma once
// An endless "working" bar: a segment sweeps from just left of the bar to just right of it,
// again and again, while the object is enabled.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/TweenRef.h"

namespace Halvane::Quillory {

class LoadingLevelBarAnim : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RectTransform> fill; // the moving segment
    };
    explicit LoadingLevelBarAnim(const Parts& parts) : m_parts(parts) {}

protected:
    void OnEnable() override;
    void OnDisable() override { m_anim.Kill(); }

private:
    void Place(float t);

    const Parts m_parts;
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
