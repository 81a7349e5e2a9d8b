#pragma once
// The text of a reference in one translation as the quotation of a level: its verses cleaned
// and joined, and where that does not read as whole sentences on its own, the verses before or
// after it in the chapter added (at most k_maxAddedVerses) until it does: a verse before while
// the text opens inside a sentence or leans on a verse before (OpeningRules.h), a verse after
// while it ends inside one. A leading conjunction is dropped. The reference then names the verses
// the quotation holds.
#include "OpeningRules.h"
#include "VerseReference.h"

#include <functional>
#include <optional>
#include <string>

namespace Halvane::Quillory::Content {

struct Quotation {
    std::string text;
    VerseReference reference;
};

class QuotationReader {
public:
    static constexpr int k_maxAddedVerses = 2;
    // Longer quotations crowd the puzzle's quotation panel (code points).
    static constexpr size_t k_longestQuotation = 420;

    // The cleaned text of verse n of the reference's chapter: none when the chapter has no verse
    // n, empty when the translation leaves it out.
    using VerseText = std::function<std::optional<std::string>(int n)>;

    // None with the reason in `problem` when the verses are missing or no whole sentences
    // within reach read on their own and fit the panel.
    static std::optional<Quotation> Read(const VerseReference& reference, const VerseText& verse,
                                         const OpeningRules& openings, std::string& problem);
};

} // namespace Halvane::Quillory::Content
