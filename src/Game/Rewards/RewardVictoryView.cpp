/*
 * Runs the reward step between a solved level and the victory view, from the opening animation to
 * the handover. SetData stores the amount, and OpenAnim clears the credited flag, plays one timed
 * sequence and starts a task that tracks whether a rewarded ad is ready. Both buttons end in
 * CloseAndReceiveCoin, the plain one directly and the triple one from the ad's callback, and
 * m_isCredited lets just the first arrival through. SetData has to come before either button is
 * used, because the credit is made from the stored amount.
 */
#include "Game/Rewards/RewardVictoryView.h"

#include "Engine/Services/DeviceInfo.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Coins/CoinCredit.h"
#include "Game/Rewards/VictoryView.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/SoundManager.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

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
    // The scale goes into the sequence first and the fade joins it, so both start together and the
    // longer one sets the length of the step. OutBack carries the scale slightly past 1 before it
    // settles.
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
    Listen(m_parts.receiveButton->Clicked, [this] { Receive(); });
    Listen(m_parts.receivex3Button->Clicked, [this] { ReceiveThreeTimes(); });
}

void RewardVictoryView::SetData(const int& rewardCoin) {
    m_rewardCoin = rewardCoin;
    m_parts.coinText->SetText("+" + std::to_string(rewardCoin));
}

// Input stays off for the first 1.2 s (0.2 fade, 0.5 title, 0.2 pause, 0.3 coins), then onNextStep
// runs. The triple button appears at about 1.7 s and the plain one at about 2.7 s, so the tripled
// offer is seen alone for a second.
void RewardVictoryView::OpenAnim(Callback onNextStep) {
    OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    m_isCredited = false;
    m_parts.receivex3Button->GetObject()->SetActive(false);
    m_parts.receiveButton->GetObject()->SetActive(false);
    SetInteractable(false);
    // CloseAndReceiveCoin leaves both buttons disabled, so another opening of the same view has to
    // enable them again.
    m_parts.receivex3Button->SetInteractable(true);
    m_parts.receiveButton->SetInteractable(true);

    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*Fade(), 1, 0.2).From(0))
        .AppendCallback([this] {
            if (auto* sound = SoundManager::Instance())
                sound->PlaySound(SoundId::Victory, this);
        })
        .Append(TweenAlpha(*m_parts.victoryFade, 1, 0.5).From(0))
        .Join(
            TweenScale(m_parts.victoryFade->Transform(), 1, 0.5).From(0.8f).SetEase(Ease::OutBack))
        .AppendInterval(0.2)
        .Append(TweenAlpha(*m_parts.coinFade, 1, 0.3).From(0))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            SetInteractable(true);
            if (onNextStep)
                onNextStep();
        })
        .AppendInterval(0.5)
        .AppendCallback([this] { m_parts.receivex3Button->GetObject()->SetActive(true); });
    Grow(m_anim, *m_parts.receivex3Fade, 0.4, 0.5, false);
    m_anim.AppendInterval(0.5).AppendCallback(
        [this] { m_parts.receiveButton->GetObject()->SetActive(true); });
    Grow(m_anim, *m_parts.receiveFade, 0.3, 0.4, false);

    StartTask(this, WatchAdState());
}

// Polls every k_adCheckSeconds and ends once an ad is ready; ReceiveThreeTimes checks again at the
// press, so it does not depend on what is displayed here.
Task RewardVictoryView::WatchAdState() {
    for (;;) {
        if (NetworkReachable()) {
            RewardedAdUnit* unit = Rewarded();
            const bool available = unit && unit->IsAdAvailable();
            m_parts.adAvailableHold->SetActive(available);
            m_parts.adLoadingHold->SetActive(!available);
            if (available)
                co_return;
        } else {
            // Offline, the button keeps its normal look instead of the loading one, and a press
            // answers with the connection message. The loop goes on, so a returning network is
            // noticed at the next check.
            m_parts.adAvailableHold->SetActive(true);
            m_parts.adLoadingHold->SetActive(false);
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
    m_parts.receivex3Button->SetInteractable(false);
    // The video can outlast the view, so the callbacks hold a Ref and test it before touching any
    // member.
    Ref<RewardVictoryView> self(this);
    unit->ShowAd(
        [self] {
            if (self)
                self->CloseAndReceiveCoin(k_tripleFactor);
        },
        [self] {
            // Unlocks the button only if nothing was credited; after a credit the view is already
            // closing and must stay locked.
            if (self && !self->m_isCredited)
                self->m_parts.receivex3Button->SetInteractable(true);
        });
}

void RewardVictoryView::CloseAndReceiveCoin(int factor) {
    if (m_isCredited)
        return;
    // Set before anything else happens, so that a second press, or an ad reward arriving after the
    // plain button was used, returns at the check above.
    m_isCredited = true;
    OwnerScope owner(GetObject());
    m_parts.receivex3Button->SetInteractable(false);
    m_parts.receiveButton->SetInteractable(false);
    // The opening sequence may still be running, for instance when the triple button is pressed
    // before the plain one has appeared. Left alive, it would bring that button in during the
    // fade-out.
    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*m_parts.receivex3Fade, 0, 0.2))
        .Join(TweenAlpha(*m_parts.receiveFade, 0, 0.2))
        .Join(TweenAlpha(*m_parts.coinFade, 0, 0.2));

    // Amount and factor are passed separately: a reward of 30 goes in as 30 and 3 when tripled,
    // not as 90. The callback captures nothing from this view, so it can open the next one
    // whatever has become of this one.
    CoinCredit::CreditPendingReward(m_rewardCoin, factor, [] {
        if (auto* manager = ViewManager::Instance())
            manager->OpenWithNewStack<VictoryView>();
    });
}

void RewardVictoryView::CloseAnim(Callback onNextStep) {
    OwnerScope owner(GetObject());
    SetInteractable(false);
    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*Fade(), 0, 0.3))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            // Hidden before the next step runs, so whatever follows starts with this view already
            // inactive.
            GetObject()->SetActive(false);
            if (onNextStep)
                onNextStep();
        });
}

GameplaceController::VictoryRoute RewardVictoryView::VictoryRoute() {
    // The three callbacks capture nothing and look up the ViewManager at each call, so the route
    // can be kept longer than any view; without a manager they do nothing.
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

} // namespace Halvane::Quillory
