#pragma once
// Shows a still subtree of shapes (the scenery) as one picture, drawn when the component starts
// under a canvas (until then the shapes show as they are) and again when that canvas changes
// size: a frame then costs one quad however
// many shapes the scenery has, and nothing changes from frame to frame. Outside a canvas (a
// thumbnail being drawn) the scenery is left as it is.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/RawImage.h"

namespace Halvane::Quillory {

class BakedScenery : public Engine::Component {
public:
    // The shapes, active until drawn, and the image that shows the drawing, inactive until
    // then. Both fill this object's rectangle.
    struct Parts {
        Engine::Ref<Engine::Object> scenery;
        Engine::Ref<Engine::RawImage> picture;
    };
    explicit BakedScenery(const Parts& parts) : m_parts(parts) {}

    // The size (canvas units) and pixel density the picture was drawn at; zero before.
    Engine::Vector2 BakedSize() const { return m_size; }
    float BakedScale() const { return m_scale; }

    // A new size waits this long (real time) to settle before the picture is drawn again.
    static constexpr double k_resizeSettleSeconds = 0.25;

protected:
    // Not when it wakes: the shapes of the same construction batch wake after it.
    void Start() override;
    void LateUpdate() override;

private:
    // The rectangle's size and the canvas's pixels per unit now; false outside a canvas.
    bool Measure(Engine::Vector2& size, float& scale) const;
    void Bake(Engine::Vector2 size, float scale);

    const Parts m_parts;
    Engine::Vector2 m_size;
    float m_scale = 0;
    double m_changedSince = -1; // real time at which a new size was first seen
};

} // namespace Halvane::Quillory
