/*
 * Builds a quotation by reading the verses of a reference, widening it where needed and then
 * testing the result. The lambdas in Read share texts and span: add changes both together, and
 * joined rebuilds the text from texts each time it is asked. Verses are added at the front first,
 * then at the end. The final text must still pass the tests for whole sentences, opening and
 * length, since widening can stop before it has succeeded.
 */
#include "QuotationReader.h"

#include "SentenceRules.h"
#include "Utf8.h"
#include "VerseCleaner.h"

#include <deque>

namespace Halvane::Quillory::Content {

std::optional<Quotation> QuotationReader::Read(const VerseReference& reference,
                                               const VerseText& verse, const OpeningRules& openings,
                                               std::string& problem) {
    // A deque, because verses may be added at either end.
    std::deque<std::string> texts;
    for (int n = reference.firstVerse; n <= reference.lastVerse; ++n) {
        std::optional<std::string> text = verse(n);
        if (!text || text->empty()) {
            problem = "the translation has no text for " + reference.Span(n, n).Text();
            return std::nullopt;
        }
        texts.push_back(std::move(*text));
    }
    VerseReference span = reference;
    // Each verse after the first, in lower case where it goes on with a sentence.
    auto joined = [&] {
        std::vector<std::string> verses(texts.begin(), texts.end());
        // The first verse has none before it here, so its capital is left alone.
        for (size_t i = 1; i < verses.size(); ++i) {
            if (!SentenceRules::EndsSentence(verses[i - 1]))
                verses[i] = openings.Continuing(verses[i]);
        }
        return VerseCleaner::Join(verses);
    };
    // A neighbouring verse with text, added before or after.
    auto add = [&](int n, bool before) {
        std::optional<std::string> text = verse(n);
        // At the edge of the chapter, or at a verse without text, nothing is changed and the
        // widening on that side stops.
        if (!text || text->empty())
            return false;
        if (before) {
            texts.push_front(std::move(*text));
            span.firstVerse = n;
        } else {
            texts.push_back(std::move(*text));
            span.lastVerse = n;
        }
        return true;
    };
    // The opening is judged after mending, so a leading conjunction that Mend can remove does not
    // by itself pull in the verse before.
    auto opensAlone = [&] {
        const std::string text = joined();
        return SentenceRules::StartsSentence(text) && openings.Fault(openings.Mend(text)).empty();
    };
    int added = 0;
    // Both loops draw on the same count: two verses added in front leave none for the end. The
    // call to add stands last in each condition because it changes the text, and must run only
    // when a verse is still needed.
    while (added < k_maxAddedVerses && !opensAlone() && add(span.firstVerse - 1, true))
        ++added;
    while (added < k_maxAddedVerses && !SentenceRules::EndsSentence(joined()) &&
           add(span.lastVerse + 1, false))
        ++added;

    Quotation quotation{openings.Mend(joined()), span};
    if (!SentenceRules::IsWholeSentences(quotation.text)) {
        problem = "does not read as whole sentences within " + std::to_string(k_maxAddedVerses) +
                  " more verses (\"" + quotation.text + "\")";
        return std::nullopt;
    }
    if (const std::string fault = openings.Fault(quotation.text); !fault.empty()) {
        problem = "does not read on its own within " + std::to_string(k_maxAddedVerses) +
                  " more verses: " + fault + " (\"" + quotation.text + "\")";
        return std::nullopt;
    }
    // Decoding first counts code points, so an accented letter is not counted as several bytes.
    if (Utf8::Decode(quotation.text).size() > k_longestQuotation) {
        problem = "as whole sentences (" + span.Text() + ") it is longer than " +
                  std::to_string(k_longestQuotation) + " characters";
        return std::nullopt;
    }
    return quotation;
}

} // namespace Halvane::Quillory::Content
