#pragma once
// Coin amounts and scores as the screens show them: 12500 → "12,500".
#include <string>

namespace Halvane::Quillory {

inline std::string AmountText(int value) {
    std::string digits = std::to_string(value), shown;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-')
            shown += ',';
        shown += digits[i];
    }
    return shown;
}

} // namespace Halvane::Quillory
