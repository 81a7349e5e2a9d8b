#include "Game/Coins/CoinBar.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/EventDispatcher.h"

#include <cmath>
#include <string>

namespace Halvane::Quillory {

namespace {
constexpr double k_flashFade = 0.2;
constexpr double k_count = 0.7;
constexpr double k_flashHold = 1;
} // namespace

void CoinBar::Awake() {
    m_uicoin = SaveSystem::LoadApp().Coin;
    if (addCoinAnimFade)
        addCoinAnimFade->GetObject()->SetActive(false);
    ShowNumber(m_uicoin);
    Keep(EventDispatcher::Subscribe(EventID::OnCoinUpdated, {this, &CoinBar::OnCoinUpdated}));
}

void CoinBar::ShowNumber(std::int32_t coins) {
    if (text)
        text->SetText(std::to_string(coins));
}

void CoinBar::OnCoinUpdated(const std::any&) {
    Engine::OwnerScope owner(GetObject()); // the flash is the counter's, whoever posted
    const std::int32_t coins = SaveSystem::LoadApp().Coin;
    const std::int32_t diff = coins - m_uicoin;
    if (diff != 0 && GetObject()->ActiveInHierarchy() && addCoinAnimFade && addCoinAnimText) {
        addCoinAnimText->SetText(diff > 0 ? "+" + std::to_string(diff) : std::to_string(diff));
        addCoinAnimFade->GetObject()->SetActive(true);
        anim.Kill();
        const float from = float(m_uicoin);
        anim = Engine::NewSequence();
        anim.Append(Engine::TweenAlpha(*addCoinAnimFade, 1, k_flashFade).From(0))
            .Join(Engine::TweenValue(from, float(coins), k_count,
                                     [this](float value) { ShowNumber(std::lround(value)); }))
            .AppendInterval(k_flashHold)
            .Append(Engine::TweenAlpha(*addCoinAnimFade, 0, k_flashFade))
            .AppendCallback([this] { addCoinAnimFade->GetObject()->SetActive(false); });
    } else {
        ShowNumber(coins);
    }
    m_uicoin = coins;
}

} // namespace Halvane::Quillory
