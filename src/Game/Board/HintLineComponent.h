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
        : LineComponentBase(std::move(parts)), _lineRect(std::move(body.lineRect)),
          _lineFade(std::move(body.lineFade)), _fillRect(std::move(body.fillRect)),
          _fillFade(std::move(body.fillFade)), _fingerRect(std::move(body.fingerRect)) {}

    void Show() override;
    void Hide() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> _lineRect;
    Engine::Ref<Engine::CanvasGroup> _lineFade;
    Engine::Ref<Engine::RectTransform> _fillRect;
    Engine::Ref<Engine::CanvasGroup> _fillFade;
    Engine::Ref<Engine::RectTransform> _fingerRect;
    Engine::TweenRef m_anim1;
    Engine::TweenRef m_anim2;
};

} // namespace Halvane::Quillory
