/*
 * Masks a listed word in a text, using one word list shared by all callers. Clean asks Words for
 * the list, which is loaded on the first call and held in s_words until Clear drops it.
 */
#include "Game/Leaderboard/BadWordFilter.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/ResourceStore.h"
#include "Game/Common/ODSReader.h"

#include <memory>

namespace Halvane::Quillory {

namespace {
std::unique_ptr<std::vector<std::string>> s_words;
}

const std::vector<std::string>& BadWordFilter::Words() {
    if (!s_words) {
        // Created before loading, so a missing resource leaves an empty list and the warning is
        // not repeated on each call.
        s_words = std::make_unique<std::vector<std::string>>();
        auto text = Engine::ResourceStore::Instance().LoadText(k_resource);
        if (!text)
            Engine::Log::Warning(std::string(k_resource) + ": missing, names are not filtered");
        // Blank words must stay out: an empty word matches at every position, and the loop in
        // Clean would never advance.
        for (const auto& row : ODSReader::Read(text.value_or("")))
            if (std::string word = ODSReader::Trim(row.front()); !word.empty())
                s_words->push_back(std::move(word));
    }
    return *s_words;
}

void BadWordFilter::Clear() {
    // References returned earlier by Words are invalid after this.
    s_words.reset();
}

std::string BadWordFilter::Clean(std::string_view text) {
    for (const std::string& word : Words()) {
        if (text.find(word) == std::string_view::npos)
            continue;
        std::string cleaned;
        for (std::size_t at = 0;;) {
            std::size_t found = text.find(word, at);
            // With "bad" listed, "xbadybad" becomes "x*y*"; on the last pass nothing is found and
            // the rest of the text is taken.
            cleaned.append(text.substr(at, found - at));
            if (found == std::string_view::npos)
                break;
            cleaned += '*';
            at = found + word.size();
        }
        return cleaned;
    }
    return std::string(text);
}

} // namespace Halvane::Quillory
