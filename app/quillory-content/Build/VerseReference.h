#pragma once
// A verse or a run of verses of one chapter as the reference files write it, with the English
// book name: "John 3:16", "Romans 8:38-39", "1 Corinthians 13:4-7".
#include <string>

namespace Halvane::Quillory::Content {

struct VerseReference {
    std::string book;
    int chapter = 0;
    int firstVerse = 0;
    int lastVerse = 0; // equal to firstVerse for a single verse

    // Throws std::invalid_argument for text that is not such a reference.
    static VerseReference Parse(const std::string& text);

    // The same chapter's verses first … last.
    VerseReference Span(int first, int last) const { return {book, chapter, first, last}; }
    bool operator==(const VerseReference&) const = default;

    // "John 3:16" or "John 3:16-17"; with another book name for the localised form.
    std::string Text() const { return Text(book); }
    std::string Text(const std::string& bookName) const;
};

} // namespace Halvane::Quillory::Content
