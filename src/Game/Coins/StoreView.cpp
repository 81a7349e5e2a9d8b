/*
 * Slides and fades the store in and out, and makes its parting offer. Opening and closing share
 * m_anim, so starting one stops the other, and the interactable flag marks the time between them
 * when the store takes input. The quit button and GoBack both end in Quit, which asks the view
 * manager for the close.
 */
#include "Game/Coins/StoreView.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Coins/WatchAdsPopup.h"
#include "Game/Common/GameConfig.h"
#include "Game/Shell/ViewManager.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/RewardedAdUnit.h"

namespace Halvane::Quillory {

namespace {
constexpr double k_slideSeconds = 0.4;
// The content rests a fifth of the screen higher while hidden.
constexpr Engine::Vector2 k_hiddenMin{0, 0.2f}, k_hiddenMax{1, 1.2f};
// Both pairs are one screen high, so the content moves without changing size: its vertical anchors
// go from 0.2 and 1.2 to 0 and 1.
constexpr Engine::Vector2 k_shownMin{0, 0}, k_shownMax{1, 1};
} // namespace

void StoreView::Awake() {
    if (m_parts.quitButton)
        Listen(m_parts.quitButton->Clicked, [this] { Quit(); });
}

void StoreView::OpenAnim(Callback onNextStep) {
    Engine::OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    // Input stays off until the slide ends, which also keeps GoBack from quitting halfway in.
    SetInteractable(false);
    m_anim.Kill();
    // Placed by hand at every opening, because the tweens below name only where the anchors end.
    m_parts.holdTrans->anchorMin = k_hiddenMin;
    m_parts.holdTrans->anchorMax = k_hiddenMax;
    m_anim = Engine::NewSequence();
    m_anim.Append(Engine::TweenAlpha(*Fade(), 1, k_slideSeconds).From(0))
        .Join(Engine::TweenAnchorMin(*m_parts.holdTrans, k_shownMin, k_slideSeconds)
                  .SetEase(Engine::Ease::OutCubic))
        .Join(Engine::TweenAnchorMax(*m_parts.holdTrans, k_shownMax, k_slideSeconds)
                  .SetEase(Engine::Ease::OutCubic))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            SetInteractable(true);
            if (onNextStep)
                onNextStep();
        });
}

bool StoreView::GoBack() {
    if (!GetObject()->ActiveSelf())
        return false;
    // While the store slides, the press is still used up (true is returned) but starts no second
    // Quit.
    if (Interactable())
        Quit();
    return true;
}

void StoreView::CloseAnim(Callback onNextStep) {
    Engine::OwnerScope owner(GetObject());
    SetInteractable(false);
    m_anim.Kill();
    m_anim = Engine::NewSequence();
    // No start values are given here, so a close that interrupts the opening carries on from the
    // alpha and anchors reached so far.
    m_anim.Append(Engine::TweenAlpha(*Fade(), 0, k_slideSeconds))
        .Join(Engine::TweenAnchorMin(*m_parts.holdTrans, k_hiddenMin, k_slideSeconds))
        .Join(Engine::TweenAnchorMax(*m_parts.holdTrans, k_hiddenMax, k_slideSeconds))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            // Hidden before the callback, so the next step already finds the store inactive.
            GetObject()->SetActive(false);
            if (onNextStep)
                onNextStep();
        });
}

void StoreView::Quit() {
    if (auto* views = ViewManager::Instance())
        views->CloseIndependently<StoreView>();
    // The parting offer: the same popup as the store's own button, when an ad is ready.
    auto* rewarded = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>();
    // The offer is not chained to the end of the slide; it is opened in this same call.
    auto* popup = WatchAdsPopup::Instance();
    if (rewarded && rewarded->IsAdAvailable() && popup)
        popup->Open(GameConfig::Current().RewardWatchAdCoin, {});
}

} // namespace Halvane::Quillory
