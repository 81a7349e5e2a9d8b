#pragma once
// The in-play bonus: a small card beside the hint row that offers coins for a rewarded ad. It is
// offered only to players who have solved more than five levels, at most once per level, ten
// seconds or more after the level opened and only while an ad is ready. Accepting shows the ad;
// the coins come only with its reward; the panel closes when the ad is over or is declined.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

namespace Halvane::Quillory {

class RewardAdBonusInPlaying : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<GameplaceEventsHandler> eventsHandler;
        Engine::Ref<Engine::Button> watchAdButton;
        Engine::Ref<Engine::Button> cancelAdButton;
        Engine::Ref<Engine::Label> coinBonus; // "+45"
        Engine::Ref<Engine::Object> panel;
        Engine::Ref<Engine::CanvasGroup> fade;
    };
    explicit RewardAdBonusInPlaying(Parts parts) : m_parts(std::move(parts)) {}

    static constexpr int k_leastSolvedLevels = 6; // more than five
    static constexpr double k_firstCheck = 10;
    static constexpr double k_checkAgain = 3;

protected:
    void Awake() override;
    void OnDestroy() override { StopCounter(); }

private:
    void HandleGameplaceLoadedEvent(const GameplaceEventsHandler::StatePtr& state);
    void HandleGameplaceVictoryEvent() { StopCounter(); }
    static Engine::Task DelayedCheckOpening(Engine::Ref<RewardAdBonusInPlaying> self);
    void StartCounter();
    void StopCounter();
    bool IsAdAvailable();
    void OpenBonus();
    void CloseBonus();
    void WatchAd();

    const Parts m_parts;
    Engine::Ref<Tessivar::Ads::RewardedAdUnit> m_rewardedAd;
    Engine::SequenceRef m_anim;   // the open or close animation; it dies with the panel
    Engine::TaskHandle m_counter; // the pending offer check, on the task executor
};

} // namespace Halvane::Quillory
