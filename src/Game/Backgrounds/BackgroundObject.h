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
    struct Parts {
        Engine::Ref<Engine::CanvasGroup> fade; // fades the scene in
    };
    explicit BackgroundObject(const Parts& parts) : m_parts(parts) {}

    Engine::CanvasGroup* Fade() const { return m_parts.fade.Get(); }
    // One of its moving effects, as the scene is built.
    void AddEffect(Engine::Object* effect) { m_effects.emplace_back(effect); }
    bool IsAnimated() const { return !m_effects.empty(); }

private:
    const Parts m_parts;
    std::vector<Engine::Ref<Engine::Object>> m_effects;
};

} // namespace Halvane::Quillory
