/*
 * Parses a reference into book, chapter and verses, and writes it back in the same form.
 */
#include "VerseReference.h"

#include <regex>
#include <stdexcept>

namespace Halvane::Quillory::Content {

VerseReference VerseReference::Parse(const std::string& text) {
    // The book must end in a letter but may start with a digit: "1 Corinthians 13:4-7" gives "1
    // Corinthians", 13, 4 and 7. Three digits at most keep std::stoi within int.
    static const std::regex pattern(
        R"(^(.*[A-Za-z]) ([0-9]{1,3}):([0-9]{1,3})(?:-([0-9]{1,3}))?$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        throw std::invalid_argument("\"" + text +
                                    "\" is not a verse reference like \"John 3:16\" or "
                                    "\"Romans 8:38-39\"");
    VerseReference reference{match[1], std::stoi(match[2]), std::stoi(match[3]), 0};
    reference.lastVerse = match[4].matched ? std::stoi(match[4]) : reference.firstVerse;
    // "3:16-16" is refused too: a single verse is written without a run.
    if (reference.lastVerse <= reference.firstVerse && match[4].matched)
        throw std::invalid_argument("\"" + text + "\": a run of verses ends after it begins");
    return reference;
}

std::string VerseReference::Text(const std::string& bookName) const {
    std::string text = bookName + " " + std::to_string(chapter) + ":" + std::to_string(firstVerse);
    if (lastVerse != firstVerse)
        text += "-" + std::to_string(lastVerse);
    return text;
}

} // namespace Halvane::Quillory::Content
