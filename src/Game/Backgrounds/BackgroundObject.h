#pragma once
// The root of a background scene: what the background manager fades in, and the effects that
// keep it alive. A still background has no effects.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"

#include <vector>

namespace Halvane::Quillory {

class BackgroundObject : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> _fade;              // fades the scene in (set in the editor)
    std::vector<Engine::Ref<Engine::Object>> _particles; // its moving effects (set in the editor)

    Engine::CanvasGroup* Fade() const { return _fade.Get(); }
    bool IsAnimated() const { return !_particles.empty(); }
};

} // namespace Halvane::Quillory
