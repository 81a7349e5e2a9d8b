#pragma once
// Scales its object once, when created, so that it fits inside the area it is given, keeping its
// aspect ratio.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"

namespace Halvane::Quillory {

class AspectScaleRatioFitter : public Engine::Component {
public:
    // Without an area the object keeps its scale.
    explicit AspectScaleRatioFitter(Engine::Ref<Engine::RectTransform> area)
        : m_parent(std::move(area)) {}

protected:
    void Awake() override;

private:
    const Engine::Ref<Engine::RectTransform> m_parent;
    Engine::Ref<Engine::RectTransform> m_rect;
};

} // namespace Halvane::Quillory
