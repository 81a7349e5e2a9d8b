#pragma once
// Scales its object once, when created, so that it fits inside _parent keeping its aspect ratio.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"

namespace Halvane::Quillory {

class AspectScaleRatioFitter : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> _parent; // the area to fit into (set in the editor)

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> m_rect;
};

} // namespace Halvane::Quillory
