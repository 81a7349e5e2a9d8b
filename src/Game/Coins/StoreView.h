#pragma once
// The coin store: a full-screen view laid over whatever is on screen, opened and closed
// independently of the view stack. Its content slides down into place as it fades in. Leaving it
// while a rewarded ad is ready offers the ad once more (WatchAdsPopup).
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/ViewBase.h"

namespace Halvane::Quillory {

class StoreView : public ViewBase {
public:
    struct Parts {
        ViewParts view;
        Engine::Ref<Engine::RectTransform> holdTrans; // the content, slid by its anchors
        Engine::Ref<Engine::Button> quitButton;
    };
    explicit StoreView(const Parts& parts) : ViewBase(parts.view), m_parts(parts) {}

    void OpenAnim(Callback onNextStep) override;
    void CloseAnim(Callback onNextStep) override;
    void SetData(const std::any&) override {}
    // Escape closes the store over whatever view it was laid on, as its back button does.
    bool GoBack() override;

protected:
    void Awake() override;

private:
    void Quit();

    const Parts m_parts;
    Engine::SequenceRef m_anim; // it dies with the view
};

} // namespace Halvane::Quillory
