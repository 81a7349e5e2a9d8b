#pragma once
// A view that fades in and out over half a second each way; it takes touches only while fully
// shown. Subclasses receive their data through SetData (TypedView checks its type).
#include "Engine/Tweens/TweenRef.h"
#include "Game/Shell/ViewBase.h"

namespace Halvane::Quillory {

class DefaultView : public ViewBase {
public:
    using ViewBase::ViewBase;

    void OpenAnim(Callback onNextStep) override;
    void CloseAnim(Callback onNextStep) override;

protected:
    // The running fade; it dies with the view.
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
