#pragma once
// The quotations of an interface language ("Quotes/quote_" + language code: verse, tab,
// reference line, one a line), read afresh on every call.
#include "Game/Managers/Quote.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class QuoteManager {
public:
    // None when the file is missing or any line lacks its two cells (a final line break makes
    // an empty last line, so such a file gives none as well).
    static std::optional<std::vector<Quote>> GetQuotes(const std::string& languageCode);
};

} // namespace Halvane::Quillory
