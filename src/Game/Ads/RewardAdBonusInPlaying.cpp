#include "Game/Ads/RewardAdBonusInPlaying.h"

#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Coins/CoinCredit.h"
#include "Game/Common/GameConfig.h"
#include "Game/Save/SaveSystem.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

#include <string>

namespace Halvane::Quillory {

namespace {
constexpr double k_animSeconds = 0.5;
}

void RewardAdBonusInPlaying::Awake() {
    if (watchAdButton)
        Listen(watchAdButton->Clicked, [this] { WatchAd(); });
    if (cancelAdButton)
        Listen(cancelAdButton->Clicked, [this] { CloseBonus(); });
    if (_eventsHandler) {
        // A level loaded before this panel first woke is handled at once.
        _eventsHandler->ListenGameLoaded(*this, [this](const GameplaceEventsHandler::StatePtr& s) {
            HandleGameplaceLoadedEvent(s);
        });
        Listen(_eventsHandler->OnVictory, [this] { HandleGameplaceVictoryEvent(); });
    }
}

void RewardAdBonusInPlaying::HandleGameplaceLoadedEvent(const GameplaceEventsHandler::StatePtr&) {
    if (panel)
        panel->SetActive(false);
    if (SaveSystem::LoadApp().TotalSolvedCount < k_leastSolvedLevels)
        return;
    StopCounter();
    StartCounter();
}

void RewardAdBonusInPlaying::StartCounter() {
    m_counter = Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
        DelayedCheckOpening(Engine::Ref<RewardAdBonusInPlaying>(this)));
}

void RewardAdBonusInPlaying::StopCounter() {
    Tessivar::Utils::SimpleTaskExecutor::BreakRoutine(m_counter);
    m_counter = {};
}

Engine::Task RewardAdBonusInPlaying::DelayedCheckOpening(Engine::Ref<RewardAdBonusInPlaying> self) {
    // On the executor: it outlives the panel's own activity and is stopped explicitly.
    auto firstWait = Engine::WaitSeconds(k_firstCheck);
    co_await firstWait;
    while (self && !self->IsAdAvailable()) {
        auto wait = Engine::WaitSeconds(k_checkAgain);
        co_await wait;
    }
    if (self)
        self->OpenBonus();
}

bool RewardAdBonusInPlaying::IsAdAvailable() {
    if (!m_rewardedAd)
        m_rewardedAd = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    return m_rewardedAd && m_rewardedAd->IsAdAvailable();
}

void RewardAdBonusInPlaying::OpenBonus() {
    Engine::OwnerScope owner(GetObject());
    if (coinBonus)
        coinBonus->SetText("+" + std::to_string(GameConfig::Current().RewardWatchAdBonusInPlaying));
    panel->SetActive(true);
    fade->interactable = false;
    m_anim.Kill();
    m_anim = Engine::NewSequence();
    m_anim.Append(Engine::TweenScale(Transform(), 1, k_animSeconds).From(0.0f))
        .Join(Engine::TweenAlpha(*fade, 1, k_animSeconds).From(0))
        .AppendCallback([this] { fade->interactable = true; });
}

void RewardAdBonusInPlaying::CloseBonus() {
    Engine::OwnerScope owner(GetObject());
    fade->interactable = false;
    m_anim.Kill();
    m_anim = Engine::NewSequence();
    m_anim.Append(Engine::TweenScale(Transform(), 0, k_animSeconds))
        .Join(Engine::TweenAlpha(*fade, 0, k_animSeconds))
        .AppendCallback([this] { panel->SetActive(false); });
}

void RewardAdBonusInPlaying::WatchAd() {
    if (!IsAdAvailable())
        return;
    fade->interactable = false;
    Engine::Ref<RewardAdBonusInPlaying> self(this);
    m_rewardedAd->ShowAd(
        [] { CoinCredit::Credit(GameConfig::Current().RewardWatchAdBonusInPlaying); },
        [self] {
            if (self)
                self->CloseBonus();
        });
}

} // namespace Halvane::Quillory
