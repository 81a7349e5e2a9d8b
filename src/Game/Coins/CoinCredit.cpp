/*
 * Pairs a wallet change with its celebration. Both credits go to the wallet first and then share
 * Shower, so the coins are already saved whatever becomes of the animation.
 */
#include "Game/Coins/CoinCredit.h"

#include "Game/Coins/CoinAnim.h"
#include "Game/Coins/Wallet.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

void CoinCredit::Credit(std::int32_t coins, std::function<void()> afterShower) {
    Wallet::Credit(coins);
    Shower(std::move(afterShower));
}

void CoinCredit::CreditPendingReward(std::int32_t reward, int factor,
                                     std::function<void()> afterShower) {
    Wallet::CreditPendingReward(reward, factor);
    Shower(std::move(afterShower));
}

void CoinCredit::Shower(std::function<void()> afterShower) {
    auto* views = ViewManager::Instance();
    // With no view manager or no shower view there is nothing to wait for, so the follow-up runs
    // right here, before the call returns.
    if (!views || !views->GetView<CoinAnim>()) {
        if (afterShower)
            afterShower();
        return;
    }
    // The lambda is mutable so that afterShower can be moved on into the close.
    views->OpenIndependently<CoinAnim>([afterShower = std::move(afterShower)]() mutable {
        if (auto* manager = ViewManager::Instance())
            manager->CloseIndependently<CoinAnim>(std::move(afterShower));
    });
}

} // namespace Halvane::Quillory
