#pragma once
// The quotations of an interface language ("Quotes/quote_" + language code: verse, tab,
// reference line, one a line), read afresh on every call.
#include "Game/Startup/Quote.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class QuoteManager {
public:
    // None when the file is missing. A line without its two cells is logged and skipped; a
    // final line break is not a line.
    static std::optional<std::vector<Quote>> GetQuotes(const std::string& languageCode);
};

} // namespace Halvane::Quillory
