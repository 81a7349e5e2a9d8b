/*
 * Turns a language's quote table into Quote objects, trimming the first two cells of each row and
 * ignoring further ones. A short row discards the quotes already gathered, so the result is
 * complete or none.
 */
#include "Game/Managers/QuoteManager.h"

#include "Game/Extensions/ODSReader.h"

#include "Engine/Services/ResourceStore.h"

namespace Halvane::Quillory {

std::optional<std::vector<Quote>> QuoteManager::GetQuotes(const std::string& languageCode) {
    const auto text = Engine::ResourceStore::Instance().LoadText("Quotes/quote_" + languageCode);
    if (!text)
        return std::nullopt;
    std::vector<Quote> quotes;
    for (const ODSReader::Row& row : ODSReader::Read(*text)) {
        if (row.size() < 2)
            return std::nullopt;
        quotes.emplace_back(ODSReader::Trim(row[0]), ODSReader::Trim(row[1]));
    }
    return quotes;
}

} // namespace Halvane::Quillory
