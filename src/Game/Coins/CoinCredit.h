#pragma once
// Credits coins the one way every credit goes: the shared app record's balance grows, is saved
// at once and announced with OnCoinUpdated; then the coin shower plays and closes, and
// afterShower runs.
#include <cstdint>
#include <functional>

namespace Halvane::Quillory {

class CoinCredit {
public:
    static void Credit(std::int32_t coins, std::function<void()> afterShower = {});
};

} // namespace Halvane::Quillory
