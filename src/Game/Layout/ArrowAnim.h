#pragma once
// A bobbing pointer: while enabled, the object moves from where it was placed to anchorEnd and
// back, without end.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Sequence.h"

namespace Halvane::Quillory {

class ArrowAnim : public Engine::Component {
public:
    Engine::Vector2 anchorEnd; // the far end of the bob

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector2 m_anchorStart; // where the object was placed
    Engine::SequenceRef m_anim;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
};

} // namespace Halvane::Quillory
