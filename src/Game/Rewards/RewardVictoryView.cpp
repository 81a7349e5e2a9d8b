#include "Game/Rewards/RewardVictoryView.h"

#include "Engine/Services/DeviceInfo.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Coins/CoinCredit.h"
#include "Game/Rewards/VictoryView.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/SoundManager.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {

using namespace Engine;
using Tessivar::Ads::AdsManager;
using Tessivar::Ads::RewardedAdUnit;

constexpr float k_toastSeconds = 2.5f;

bool NetworkReachable() {
    return DeviceInfo::Instance().IsNetworkReachable();
}

RewardedAdUnit* Rewarded() {
    return AdsManager::GetAdUnit<RewardedAdUnit>();
}

// A button's fade and scale in, as the reward view brings its buttons.
void Grow(SequenceRef& sequence, CanvasGroup& fade, double fadeSeconds, double scaleSeconds,
          bool join) {
    TweenRef scale =
        TweenScale(fade.Transform(), 1, scaleSeconds).From(0.8f).SetEase(Ease::OutBack);
    if (join)
        sequence.Join(scale);
    else
        sequence.Append(scale);
    sequence.Join(TweenAlpha(fade, 1, fadeSeconds).From(0));
}

} // namespace

void RewardVictoryView::Awake() {
    Listen(receiveButton->Clicked, [this] { Receive(); });
    Listen(receivex3Button->Clicked, [this] { ReceiveThreeTimes(); });
}

void RewardVictoryView::SetData(const int& rewardCoin) {
    m_rewardCoin = rewardCoin;
    coinText->SetText("+" + std::to_string(rewardCoin));
}

void RewardVictoryView::OpenAnim(Callback onNextStep) {
    OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    m_isCredited = false;
    receivex3Button->GetObject()->SetActive(false);
    receiveButton->GetObject()->SetActive(false);
    SetInteractable(false);
    receivex3Button->SetInteractable(true);
    receiveButton->SetInteractable(true);

    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*fadeComponent, 1, 0.2).From(0))
        .AppendCallback([this] {
            if (auto* sound = SoundManager::Instance())
                sound->PlaySound(SoundId::Victory, this);
        })
        .Append(TweenAlpha(*victoryFade, 1, 0.5).From(0))
        .Join(TweenScale(victoryFade->Transform(), 1, 0.5).From(0.8f).SetEase(Ease::OutBack))
        .AppendInterval(0.2)
        .Append(TweenAlpha(*coinFade, 1, 0.3).From(0))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            SetInteractable(true);
            if (onNextStep)
                onNextStep();
        })
        .AppendInterval(0.5)
        .AppendCallback([this] { receivex3Button->GetObject()->SetActive(true); });
    Grow(m_anim, *receivex3Fade, 0.4, 0.5, false);
    m_anim.AppendInterval(0.5).AppendCallback(
        [this] { receiveButton->GetObject()->SetActive(true); });
    Grow(m_anim, *receiveFade, 0.3, 0.4, false);

    StartTask(this, WatchAdState());
}

Task RewardVictoryView::WatchAdState() {
    for (;;) {
        if (NetworkReachable()) {
            RewardedAdUnit* unit = Rewarded();
            const bool available = unit && unit->IsAdAvailable();
            adAvailableHold->SetActive(available);
            adLoadingHold->SetActive(!available);
            if (available)
                co_return;
        } else {
            adAvailableHold->SetActive(true);
            adLoadingHold->SetActive(false);
        }
        co_await WaitSeconds(k_adCheckSeconds);
    }
}

void RewardVictoryView::Receive() {
    CloseAndReceiveCoin(1);
}

void RewardVictoryView::ReceiveThreeTimes() {
    if (m_isCredited)
        return;
    if (!NetworkReachable()) {
        Toast::Show(Toast::String_CheckInternet(), k_toastSeconds, true);
        return;
    }
    RewardedAdUnit* unit = Rewarded();
    if (!unit || !unit->IsAdAvailable()) {
        Toast::Show(Toast::String_RewardAdLoading(), k_toastSeconds, true);
        return;
    }
    // Locked while the video runs, so a second press cannot start another.
    receivex3Button->SetInteractable(false);
    Ref<RewardVictoryView> self(this);
    unit->ShowAd(
        [self] {
            if (self)
                self->CloseAndReceiveCoin(k_tripleFactor);
        },
        [self] {
            if (self && !self->m_isCredited)
                self->receivex3Button->SetInteractable(true);
        });
}

void RewardVictoryView::CloseAndReceiveCoin(int factor) {
    if (m_isCredited)
        return;
    m_isCredited = true;
    OwnerScope owner(GetObject());
    receivex3Button->SetInteractable(false);
    receiveButton->SetInteractable(false);
    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*receivex3Fade, 0, 0.2))
        .Join(TweenAlpha(*receiveFade, 0, 0.2))
        .Join(TweenAlpha(*coinFade, 0, 0.2));

    // The reward was kept as pending when the level was saved; it is credited and cleared in
    // one save, so a stop at any moment neither loses nor doubles it.
    AppSaveData& app = SaveSystem::LoadApp();
    const std::int32_t base = std::clamp(m_rewardCoin, 0, std::max(app.PendingRewardCoin, 0));
    app.PendingRewardCoin -= base;
    CoinCredit::Credit(base * factor, [] {
        if (auto* manager = ViewManager::Instance())
            manager->OpenWithNewStack<VictoryView>();
    });
}

void RewardVictoryView::CloseAnim(Callback onNextStep) {
    OwnerScope owner(GetObject());
    SetInteractable(false);
    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*fadeComponent, 0, 0.3))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            GetObject()->SetActive(false);
            if (onNextStep)
                onNextStep();
        });
}

GameplaceController::VictoryRoute RewardVictoryView::VictoryRoute() {
    return {.setVictoryLevel =
                [](const LevelInfo& level) {
                    if (auto* manager = ViewManager::Instance())
                        manager->SetData<VictoryView>(level);
                },
            .setReward =
                [](int coins) {
                    if (auto* manager = ViewManager::Instance())
                        manager->SetData<RewardVictoryView>(coins);
                },
            .openReward =
                [] {
                    if (auto* manager = ViewManager::Instance())
                        manager->OpenWithNewStack<RewardVictoryView>();
                }};
}

void RewardVictoryView::CreditLeftOverReward() {
    AppSaveData& app = SaveSystem::LoadApp();
    if (app.PendingRewardCoin <= 0)
        return;
    app.Coin += app.PendingRewardCoin;
    app.PendingRewardCoin = 0;
    SaveSystem::Save(app);
    EventDispatcher::PostEvent(EventID::OnCoinUpdated);
}

} // namespace Halvane::Quillory
