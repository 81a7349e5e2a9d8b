/*
 * Keeps a coin label in step with the wallet. Awake takes the balance and subscribes; after that
 * each announced balance is compared with m_uicoin and is either animated or written straight to
 * the label.
 */
#include "Game/Coins/CoinBar.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Coins/Wallet.h"

#include <cmath>
#include <string>

namespace Halvane::Quillory {

namespace {
constexpr double k_flashFade = 0.2;
constexpr double k_count = 0.7;
constexpr double k_flashHold = 1;
} // namespace

void CoinBar::Awake() {
    // Read before listening, so the first change is measured from the real balance: with m_uicoin
    // still at -1, a credit from 150 to 180 would flash "+181".
    m_uicoin = Wallet::Balance();
    if (m_parts.addCoinAnimFade)
        m_parts.addCoinAnimFade->GetObject()->SetActive(false);
    ShowNumber(m_uicoin);
    Listen(Wallet::Changed, [this](int balance) { OnBalanceChanged(balance); });
}

void CoinBar::ShowNumber(std::int32_t coins) {
    if (m_parts.text)
        m_parts.text->SetText(std::to_string(coins));
}

void CoinBar::OnBalanceChanged(std::int32_t coins) {
    Engine::OwnerScope owner(GetObject()); // the flash is the counter's, whoever changed coins
    const std::int32_t diff = coins - m_uicoin;
    Engine::CanvasGroup* flash = m_parts.addCoinAnimFade.Get();
    Engine::Label* flashText = m_parts.addCoinAnimText.Get();
    if (diff != 0 && GetObject()->ActiveInHierarchy() && flash && flashText) {
        flashText->SetText(diff > 0 ? "+" + std::to_string(diff) : std::to_string(diff));
        flash->GetObject()->SetActive(true);
        // An older flash stops first, so that two sequences don't drive the same alpha and number.
        m_anim.Kill();
        const float from = float(m_uicoin);
        m_anim = Engine::NewSequence();
        m_anim.Append(Engine::TweenAlpha(*flash, 1, k_flashFade).From(0))
            .Join(Engine::TweenValue(from, float(coins), k_count,
                                     [this](float value) { ShowNumber(std::lround(value)); }))
            .AppendInterval(k_flashHold)
            .Append(Engine::TweenAlpha(*flash, 0, k_flashFade))
            .AppendCallback([this] { m_parts.addCoinAnimFade->GetObject()->SetActive(false); });
    } else {
        ShowNumber(coins);
    }
    // Set at once, while the label may still be counting: 100 to 130 and soon after to 110 flashes
    // "+30", then "-20".
    m_uicoin = coins;
}

} // namespace Halvane::Quillory
