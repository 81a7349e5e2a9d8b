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
        Engine::Ref<Engine::RectTransform> fill;
    };
    explicit LoadingBar(const Parts& parts) : fill(parts.fill) {}

    Engine::Ref<Engine::RectTransform> fill; // the filled part (set in the editor)
    Engine::Vector2 anchorMax{0, 1};         // the fill's current upper anchor

    // Clamped to 0 … 1.
    void SetFill(float value);

protected:
    // Starts empty.
    void Awake() override;
};

} // namespace Halvane::Quillory
