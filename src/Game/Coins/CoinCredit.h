#pragma once
// A credit the player sees: the wallet credits the coins (saved and announced at once), then the
// coin shower plays and closes, and afterShower runs.
#include <cstdint>
#include <functional>

namespace Halvane::Quillory {

class CoinCredit {
public:
    static void Credit(std::int32_t coins, std::function<void()> afterShower = {});
    // The reward of a solved level, times factor, as Wallet::CreditPendingReward credits it.
    static void CreditPendingReward(std::int32_t reward, int factor,
                                    std::function<void()> afterShower);

private:
    static void Shower(std::function<void()> afterShower);
};

} // namespace Halvane::Quillory
