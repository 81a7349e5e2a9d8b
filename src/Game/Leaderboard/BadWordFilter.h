#pragma once
// The filter every player name passes through, wherever it is typed: the first word of the
// shipped list "BadWords" (one word a row, in its first cell) that occurs in the name has each
// of its occurrences replaced by one "*"; later words are not looked at. Matching is exact:
// letters in another case or without their accents are other letters.
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class BadWordFilter {
public:
    static std::string Clean(std::string_view text);

    // The listed words in order, blank rows left out; read on first use (none when the list
    // is missing) and kept.
    static const std::vector<std::string>& Words();
    // Forgets the list, so that the next use reads it again.
    static void Clear();

    static constexpr const char* k_resource = "BadWords";
};

} // namespace Halvane::Quillory
