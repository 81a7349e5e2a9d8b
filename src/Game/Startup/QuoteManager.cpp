/*
 * Turns one language's text resource into quotes: the text is loaded by name and split into rows
 * of cells, and a row's first two cells become the verse and its reference.
 */
#include "Game/Startup/QuoteManager.h"

#include "Game/Common/ODSReader.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/ResourceStore.h"

namespace Halvane::Quillory {

std::optional<std::vector<Quote>> QuoteManager::GetQuotes(const std::string& languageCode) {
    const auto text = Engine::ResourceStore::Instance().LoadText("Quotes/quote_" + languageCode);
    if (!text)
        return std::nullopt;
    std::vector<Quote> quotes;
    const auto rows = ODSReader::ReadLines(*text);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() < 2) {
            Engine::Log::Error("Quotes/quote_" + languageCode + " line " + std::to_string(i + 1) +
                               " is skipped: expected a verse, a tab and its reference");
            continue;
        }
        quotes.emplace_back(ODSReader::Trim(rows[i][0]), ODSReader::Trim(rows[i][1]));
    }
    // Empty, not nullopt, when no row has two cells.
    return quotes;
}

} // namespace Halvane::Quillory
