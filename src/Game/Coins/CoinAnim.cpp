/*
 * Plays a coin celebration over the screen: the background dims, coins burst from the middle and
 * fly to a coin bar, and the caller's callback runs at the end. OpenAnim prepares the object and
 * the coins, then builds one sequence with a nested flight for each coin. With reduced motion it
 * hands over to OpenBriefly, where the coins only light up around the bar. Both aim at the bar
 * that Target picks, and both keep their sequence in m_anim, so a new opening or CloseAnim can
 * kill it.
 */
#include "Game/Coins/CoinAnim.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/Scene.h"
#include "Engine/Tweens/Motion.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UITweens.h"
#include "Game/Coins/CoinBar.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Sound/SoundManager.h"

#include <cmath>

namespace Halvane::Quillory {

namespace {

constexpr float k_dimAlpha = 0.3f;

// Draws one of evenly spaced steps between min and max. A float holds every whole number up to
// 2^24 exactly, so no step is lost in the conversion, and the extra 1 in the bound is there to let
// max itself come up.
float Uniform(float min, float max) {
    constexpr int k_steps = 1 << 24;
    return min + (max - min) * float(SystemRandom::Next(0, k_steps + 1)) / k_steps;
}

void PlayCollectCoin(const Engine::Component* context) {
    if (auto* sound = SoundManager::Instance())
        sound->PlaySound(SoundId::CollectCoin, context);
}

} // namespace

CoinAnim* CoinAnim::Instance() {
    if (!s_instance)
        s_instance = Engine::Scene::Find<CoinAnim>();
    return s_instance.Get();
}

void CoinAnim::OpenAnim(Callback onAnimCompleted) {
    Engine::OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    GetObject()->SetAsLastSibling(); // over the store and the views it celebrates
    m_anim.Kill();
    // The coins are made at the first opening and used again later. Without a prefab or a holder
    // there are none, and the dimming, the sounds and the callback still run.
    if (m_coins.empty() && m_parts.coinPrefab && m_parts.coinholder)
        for (int i = 0; i < k_coinCount; ++i)
            m_coins.emplace_back(m_parts.coinPrefab(m_parts.coinholder->GetObject()));
    if (Engine::Motion::IsReduced()) {
        OpenBriefly(std::move(onAnimCompleted));
        return;
    }

    m_anim = Engine::NewSequence();
    // The fade and the pause take 0.5 seconds each, so the first sound falls at 1.0, the moment at
    // which the flights are inserted.
    m_anim.Append(Engine::TweenAlpha(*m_parts.backgroundImg, k_dimAlpha, 0.5).From(0))
        .AppendInterval(0.5)
        .AppendCallback([this] { PlayCollectCoin(this); });
    Engine::RectTransform* bar = Target();
    const Engine::Vector2 target = bar ? bar->Position() : Engine::Vector2{};
    for (auto& coin : m_coins) {
        if (!coin)
            continue;
        auto* group = coin->GetComponent<Engine::CanvasGroup>();
        coin->GetObject()->SetActive(true);
        // A coin used before was left at the bar, so it goes back to the middle first.
        coin->anchoredPosition = {0, 0};
        group->alpha = 0;
        Engine::Vector2 direction{Uniform(-1, 1), Uniform(-1, 1)};
        const float length = std::hypot(direction.x, direction.y);
        // Scaled to length 1 so that the distance alone sets how far a coin goes. A draw of almost
        // zero has no direction, and that coin stays in the middle.
        direction = length > 0.00001f ? direction * (1 / length) : Engine::Vector2{};
        const float distance = float(SystemRandom::Next(150, 400));
        const double t = Uniform(0.25f, 0.7f);
        // With t at 0.5 the coin moves out for 0.5 seconds and is fully visible after 0.4, waits
        // 0.5, then flies to the bar for 0.7. Its fade starts 0.6 into that last flight and takes
        // 0.1, so it vanishes just as it arrives.
        auto flight = Engine::NewSequence();
        flight
            .Append(Engine::TweenAnchoredPosition(*coin, direction * distance, t)
                        .SetEase(Engine::Ease::OutCubic))
            .Join(Engine::TweenAlpha(*group, 1, 0.8 * t))
            .AppendInterval(0.5)
            .Append(Engine::TweenPosition(*coin, target, 0.7).SetEase(Engine::Ease::InOutCubic))
            .Join(Engine::TweenAlpha(*group, 0, 0.1).SetDelay(0.6));
        m_anim.Insert(1.0, flight);
    }
    m_anim.AppendCallback([this] { PlayCollectCoin(this); })
        .Append(Engine::TweenAlpha(*m_parts.backgroundImg, 0, 0.2))
        .AppendCallback([onAnimCompleted = std::move(onAnimCompleted)] {
            if (onAnimCompleted)
                onAnimCompleted();
        });
}

// Runs for 0.9 seconds: 0.2 to dim, 0.5 for the coins to light up and go out together, and 0.2 to
// clear.
void CoinAnim::OpenBriefly(Callback onAnimCompleted) {
    m_anim = Engine::NewSequence();
    m_anim.Append(Engine::TweenAlpha(*m_parts.backgroundImg, k_dimAlpha, 0.2).From(0))
        .AppendCallback([this] { PlayCollectCoin(this); });
    Engine::RectTransform* bar = Target();
    const Engine::Vector2 target = bar ? bar->Position() : Engine::Vector2{};
    const float scale = m_parts.coinholder ? m_parts.coinholder->WorldScale().x : 1;
    for (auto& coin : m_coins) {
        if (!coin)
            continue;
        auto* group = coin->GetComponent<Engine::CanvasGroup>();
        coin->GetObject()->SetActive(true);
        // SetPosition works in world space, so the scatter is multiplied by the holder's scale: at
        // a scale of 0.5 it reaches 45 across and 20 up or down.
        coin->SetPosition(target + Engine::Vector2{Uniform(-90, 90), Uniform(-40, 40)} * scale);
        group->alpha = 0;
        auto glow = Engine::NewSequence();
        glow.Append(Engine::TweenAlpha(*group, 1, 0.15))
            .AppendInterval(0.2)
            .Append(Engine::TweenAlpha(*group, 0, 0.15));
        m_anim.Insert(0.2, glow);
    }
    m_anim.Append(Engine::TweenAlpha(*m_parts.backgroundImg, 0, 0.2))
        .AppendCallback([onAnimCompleted = std::move(onAnimCompleted)] {
            if (onAnimCompleted)
                onAnimCompleted();
        });
}

// Prefers the assigned bar while it is active, then the last active one found in the scene. If
// none is active it falls back to the assigned bar, which may be hidden or null, so callers check
// the result.
Engine::RectTransform* CoinAnim::Target() const {
    if (m_parts.coinbar && m_parts.coinbar->GetObject()->ActiveInHierarchy())
        return m_parts.coinbar.Get();
    CoinBar* shown = nullptr;
    for (CoinBar* bar : Engine::Scene::FindAll<CoinBar>())
        if (bar->GetObject()->ActiveInHierarchy())
            shown = bar;
    return shown ? &shown->Transform() : m_parts.coinbar.Get();
}

// Ends the celebration at once. The callback runs while the object is still active, and the object
// is switched off after it.
void CoinAnim::CloseAnim(Callback onAnimCompleted) {
    m_anim.Kill();
    if (onAnimCompleted)
        onAnimCompleted();
    GetObject()->SetActive(false);
}

} // namespace Halvane::Quillory
