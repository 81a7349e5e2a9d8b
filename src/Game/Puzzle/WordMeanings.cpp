/*
 * Reads tab-separated meanings into a map and looks answers up in it. Load fetches the texts,
 * Parse feeds them to Add one after the other, and Find searches the result. Add and Find both
 * pass their word through Lower, so the two sides must keep using the same folding.
 */
#include "Game/Puzzle/WordMeanings.h"

#include "Game/Common/ODSReader.h"
#include "Tessivar/Utils/Utf16.h"

#include "Engine/Services/ResourceStore.h"

namespace Halvane::Quillory {

std::string WordMeanings::MeaningsFile(const std::string& translationCode) {
    return "Meanings/meanings_" + translationCode;
}

std::string WordMeanings::GcideFile(const std::string& translationCode) {
    return "Meanings/gcide_" + translationCode;
}

std::string WordMeanings::Lower(std::string_view word) {
    std::u16string letters = Tessivar::Utils::Utf16::FromUtf8(word);
    for (char16_t& c : letters) {
        // Capitals lie 0x20 below their small letters in both ranges: Á is 0xC1 and á is 0xE1.
        // 0xD7 is the multiplication sign, which has no lower case.
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c = static_cast<char16_t>(c + 0x20);
    }
    return Tessivar::Utils::Utf16::ToUtf8(letters);
}

void WordMeanings::Add(std::string_view text, bool fromGcide) {
    for (const ODSReader::Row& row : ODSReader::ReadLines(text)) {
        if (row.size() == 1 && row[0].empty())
            continue; // an empty file
        // The middle cell may be empty, so only the word and the text are required.
        if (row.size() != 3 || row[0].empty() || row[2].empty()) {
            ++m_malformed;
            continue;
        }
        // Keeps an existing entry, so the first line for a word wins.
        m_entries.try_emplace(Lower(row[0]), WordMeaningEntry{row[1], row[2], fromGcide});
    }
}

WordMeanings WordMeanings::Parse(std::string_view meanings, std::string_view gcide) {
    // The order sets the priority: a word in both texts keeps the entry from meanings.
    WordMeanings parsed;
    parsed.Add(meanings, false);
    parsed.Add(gcide, true);
    return parsed;
}

std::optional<WordMeanings> WordMeanings::Load(const std::string& translationCode) {
    const Engine::ResourceStore& store = Engine::ResourceStore::Instance();
    const auto meanings = store.LoadText(MeaningsFile(translationCode));
    if (!meanings)
        return std::nullopt;
    return Parse(*meanings, store.LoadText(GcideFile(translationCode)).value_or(""));
}

const WordMeaningEntry* WordMeanings::Find(std::string_view answer) const {
    const auto found = m_entries.find(Lower(answer));
    return found == m_entries.end() ? nullptr : &found->second;
}

} // namespace Halvane::Quillory
