#pragma once
// The line that follows the finger while a selection is made; one for the whole level, shown
// and hidden per drag.
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Board/LineComponentBase.h"

namespace Halvane::Quillory {

class DragLineComponent : public LineComponentBase {
public:
    DragLineComponent(Parts parts, Engine::Ref<Engine::CanvasGroup> fade)
        : LineComponentBase(std::move(parts)), m_fade(std::move(fade)) {}

    // At once, fully opaque.
    void Show() override;
    // Fades out over 0.2 s, then deactivates.
    void Hide() override;

private:
    const Engine::Ref<Engine::CanvasGroup> m_fade;
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
