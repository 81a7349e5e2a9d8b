#pragma once
// The line of the word hint: while shown it swells in once, then a fill runs along it again and
// again with a finger icon that always stays upright, whatever the line's angle.
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Board/LineComponentBase.h"

namespace Halvane::Quillory {

class HintLineComponent : public LineComponentBase {
public:
    struct Body {
        Engine::Ref<Engine::RectTransform> lineRect;
        Engine::Ref<Engine::CanvasGroup> lineFade;
        Engine::Ref<Engine::RectTransform> fillRect;
        Engine::Ref<Engine::CanvasGroup> fillFade;
        Engine::Ref<Engine::RectTransform> fingerRect;
    };
    HintLineComponent(Parts parts, Body body)
        : LineComponentBase(std::move(parts)), m_body(std::move(body)) {}

    void Show() override;
    void Hide() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    const Body m_body;
    Engine::TweenRef m_anim1;
    Engine::TweenRef m_anim2;
};

} // namespace Halvane::Quillory
