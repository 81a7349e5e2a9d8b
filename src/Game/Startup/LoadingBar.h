#pragma once
// A progress bar: its fill spans from the bar's left edge to a fraction of its width.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"

namespace Halvane::Quillory {

class LoadingBar : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RectTransform> fill; // the filled part
    };
    explicit LoadingBar(const Parts& parts) : m_parts(parts) {}

    // Clamped to 0 … 1.
    void SetFill(float value);

protected:
    // Starts empty.
    void Awake() override;

private:
    const Parts m_parts;
    Engine::Vector2 m_anchorMax{0, 1}; // the fill's current upper anchor
};

} // namespace Halvane::Quillory
