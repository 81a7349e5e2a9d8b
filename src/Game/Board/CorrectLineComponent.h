#pragma once
// The line that stays over a found word, in the word's colour; it appears with a short glow
// that swells and fades behind it.
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Board/LineComponentBase.h"

namespace Halvane::Quillory {

class CorrectLineComponent : public LineComponentBase {
public:
    struct Glow {
        Engine::Ref<Engine::RectTransform> blurEffectRect;
        Engine::Ref<Engine::CanvasGroup> blurEffectFade;
        std::vector<Engine::Ref<Engine::Image>> blurEffectImages; // take the line's colour
    };
    CorrectLineComponent(Parts parts, Glow glow)
        : LineComponentBase(std::move(parts)), m_glow(std::move(glow)) {}

    void SetColor(Engine::Color color) override;
    // Shows the line; the glow grows 70 units past it while fading from 0.8 to 0 over 0.5 s.
    void Show() override;
    void Hide() override;

private:
    const Glow m_glow;
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
