#pragma once
// The meanings of a translation's answers, as the content build writes them beside the level
// files (content/README.md, "Word meanings"): "Meanings/meanings_" + translation code, and for
// the meanings taken from GCIDE (distributed under GCIDE's licence, whose text is
// "Meanings/GCIDE-COPYING") "Meanings/gcide_" + translation code. Each line: the answer in lower
// case as its verse writes it, the modern form of an old form (empty for a word of today), the
// sentence to show; cells separated by tabs. A word without an entry has no meaning to show.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Halvane::Quillory {

struct WordMeaningEntry {
    std::string modern; // "helped" for holpen; empty for a word of today
    std::string text;   // "Helped: old past participle of help."
    bool fromGcide = false;
};

class WordMeanings {
public:
    // Resource paths, without the extension.
    static std::string MeaningsFile(const std::string& translationCode);
    static std::string GcideFile(const std::string& translationCode);

    // The entries of the two files' texts. A line without three cells or without a text is left
    // out and counted; a word in both files keeps its first entry.
    static WordMeanings Parse(std::string_view meanings, std::string_view gcide);
    // The translation's files from the resource store; none without its meanings file (a
    // missing GCIDE file is an empty one).
    static std::optional<WordMeanings> Load(const std::string& translationCode);

    // The entry of an answer as its verse writes it (the level's original word), in any case:
    // "Holpen", "HOLPEN", "Acordéme"; none when the word has no meaning.
    const WordMeaningEntry* Find(std::string_view answer) const;

    const std::map<std::string, WordMeaningEntry>& Entries() const { return m_entries; }
    std::size_t MalformedLines() const { return m_malformed; }

    // Lower case of the letters of the game's alphabets (Latin and Latin-1: Á → á, Ñ → ñ).
    static std::string Lower(std::string_view word);

private:
    void Add(std::string_view text, bool fromGcide);

    std::map<std::string, WordMeaningEntry> m_entries; // by the answer in lower case
    std::size_t m_malformed = 0;
};

} // namespace Halvane::Quillory
