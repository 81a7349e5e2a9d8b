/*
 * Runs the offer of coins for a rewarded ad through one level. A loaded level hides the panel and
 * starts a waiting routine, which opens the panel once an ad is ready and then ends, so a level
 * gets one offer. Victory or destruction stops the wait. The open and close animations share
 * m_anim, and the panel takes clicks only between them.
 */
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
    if (m_parts.watchAdButton)
        Listen(m_parts.watchAdButton->Clicked, [this] { WatchAd(); });
    if (m_parts.cancelAdButton)
        Listen(m_parts.cancelAdButton->Clicked, [this] { CloseBonus(); });
    if (m_parts.eventsHandler) {
        // A level loaded before this panel first woke is handled at once.
        m_parts.eventsHandler->ListenGameLoaded(
            *this,
            [this](const GameplaceEventsHandler::StatePtr& s) { HandleGameplaceLoadedEvent(s); });
        Listen(m_parts.eventsHandler->OnVictory, [this] { HandleGameplaceVictoryEvent(); });
    }
}

void RewardAdBonusInPlaying::HandleGameplaceLoadedEvent(const GameplaceEventsHandler::StatePtr&) {
    if (m_parts.panel)
        m_parts.panel->SetActive(false);
    if (SaveSystem::LoadApp().TotalSolvedCount < k_leastSolvedLevels)
        return;
    // A wait left from the previous level would otherwise run beside the new one and open the
    // panel too early.
    StopCounter();
    StartCounter();
}

void RewardAdBonusInPlaying::StartCounter() {
    m_counter = Tessivar::Utils::SimpleTaskExecutor::RunRoutine(
        DelayedCheckOpening(Engine::Ref<RewardAdBonusInPlaying>(this)));
}

// Also runs when nothing is pending, as on the first load; the handle is cleared so that it does
// not keep naming a stopped routine.
void RewardAdBonusInPlaying::StopCounter() {
    Tessivar::Utils::SimpleTaskExecutor::BreakRoutine(m_counter);
    m_counter = {};
}

Engine::Task RewardAdBonusInPlaying::DelayedCheckOpening(Engine::Ref<RewardAdBonusInPlaying> self) {
    // On the executor: it outlives the panel's own activity and is stopped explicitly.
    auto firstWait = Engine::WaitSeconds(k_firstCheck);
    // The component can be destroyed during a wait, so self is tested after each one. With an ad
    // ready 14 seconds after loading, the checks at 10 and 13 fail and the one at 16 opens the
    // panel.
    co_await firstWait;
    while (self && !self->IsAdAvailable()) {
        auto wait = Engine::WaitSeconds(k_checkAgain);
        co_await wait;
    }
    if (self)
        self->OpenBonus();
}

// The unit is looked up until one is found and then kept, so one that registers late still counts.
bool RewardAdBonusInPlaying::IsAdAvailable() {
    if (!m_rewardedAd)
        m_rewardedAd = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    return m_rewardedAd && m_rewardedAd->IsAdAvailable();
}

void RewardAdBonusInPlaying::OpenBonus() {
    Engine::OwnerScope owner(GetObject());
    if (m_parts.coinBonus)
        m_parts.coinBonus->SetText(
            "+" + std::to_string(GameConfig::Current().RewardWatchAdBonusInPlaying));
    m_parts.panel->SetActive(true);
    // Clicks stay off until the opening animation ends, so neither button can start a close
    // halfway through it.
    m_parts.fade->interactable = false;
    // An earlier animation still running would drive the same scale and alpha against the new one.
    m_anim.Kill();
    m_anim = Engine::NewSequence();
    m_anim.Append(Engine::TweenScale(Transform(), 1, k_animSeconds).From(0.0f))
        .Join(Engine::TweenAlpha(*m_parts.fade, 1, k_animSeconds).From(0))
        .AppendCallback([this] { m_parts.fade->interactable = true; });
}

// The panel is deactivated only by the last step of the sequence, so the shrinking and fading
// remain visible.
void RewardAdBonusInPlaying::CloseBonus() {
    Engine::OwnerScope owner(GetObject());
    m_parts.fade->interactable = false;
    m_anim.Kill();
    m_anim = Engine::NewSequence();
    m_anim.Append(Engine::TweenScale(Transform(), 0, k_animSeconds))
        .Join(Engine::TweenAlpha(*m_parts.fade, 0, k_animSeconds))
        .AppendCallback([this] { m_parts.panel->SetActive(false); });
}

// Availability is asked again because the ad may have gone since the panel opened; a true answer
// also guarantees that m_rewardedAd is set for ShowAd.
void RewardAdBonusInPlaying::WatchAd() {
    if (!IsAdAvailable())
        return;
    m_parts.fade->interactable = false;
    Engine::Ref<RewardAdBonusInPlaying> self(this);
    // The reward callback captures nothing of the panel, so the coins are credited even if the
    // panel is gone by then; only closing needs self.
    m_rewardedAd->ShowAd(
        [] { CoinCredit::Credit(GameConfig::Current().RewardWatchAdBonusInPlaying); },
        [self] {
            if (self)
                self->CloseBonus();
        });
}

} // namespace Halvane::Quillory
