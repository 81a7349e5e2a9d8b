#pragma once
// The reward of a solved level: the title, the coins ("+30"), then a button that triples them
// after a rewarded video and a plain one. Either credits the level's pending reward once, in
// the same save that clears it; then the coin shower flies to the counter and the victory view
// opens on a new stack. The triple button is locked while its video runs; a video closed
// before its end credits nothing and leaves both buttons usable.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Board/GameplaceController.h"
#include "Game/Shell/TypedView.h"

#include <cstdint>

namespace Halvane::Quillory {

class RewardVictoryView : public TypedView<int> {
public:
    struct Parts {
        ViewParts frame;
        Engine::Ref<Engine::CanvasGroup> victoryFade;
        Engine::Ref<Engine::CanvasGroup> coinFade;
        Engine::Ref<Engine::Button> receivex3Button;
        Engine::Ref<Engine::Object> adAvailableHold;
        Engine::Ref<Engine::Object> adLoadingHold;
        Engine::Ref<Engine::Button> receiveButton;
        Engine::Ref<Engine::CanvasGroup> receivex3Fade;
        Engine::Ref<Engine::CanvasGroup> receiveFade;
        Engine::Ref<Engine::Label> coinText;
    };
    explicit RewardVictoryView(const Parts& parts) : TypedView(parts.frame), m_parts(parts) {}

    static constexpr int k_tripleFactor = 3;
    static constexpr double k_adCheckSeconds = 2;

    using TypedView::SetData;
    // The level's coin reward, before any tripling.
    void SetData(const int& rewardCoin) override;
    void OpenAnim(Callback onNextStep) override;
    void CloseAnim(Callback onNextStep) override;

    void Receive();
    void ReceiveThreeTimes();

    // Where a solved level goes: the victory view learns the level when it is loaded, this view
    // the reward, and this view opens as the only one.
    static GameplaceController::VictoryRoute VictoryRoute();

protected:
    void Awake() override;

private:
    // Credits the pending reward times factor, once per opening.
    void CloseAndReceiveCoin(int factor);
    Engine::Task WatchAdState();

    const Parts m_parts;
    std::int32_t m_rewardCoin = 0;
    bool m_isCredited = false;
    Engine::SequenceRef m_anim;
};

} // namespace Halvane::Quillory
