/*
 * Judges and mends the first words of a quotation by comparing them with phrase lists. The
 * constructor turns each list into composed, lower-case words, and the text goes through the same
 * folding before it is compared, so case and accent encoding cannot hide a match. Mend, Fault and
 * OpensOnPronoun read up to four leading words and hand them to Opening, which finds a phrase they
 * begin with. Continuing instead looks the first word up in the set of common words. Nothing
 * changes after construction, so the order of calls does not matter.
 */
#include "OpeningRules.h"

#include "Utf8.h"

#include <algorithm>
#include <sstream>

namespace Halvane::Quillory::Content {
namespace {

constexpr std::u32string_view k_openingMarks = U"¿¡“‘\"'([«";
constexpr std::u32string_view k_sentenceEnds = U".!?…";

// Combining marks count as part of the word, so an accent that stays a separate code point does
// not cut it in two.
bool IsWordLetter(char32_t c) {
    return Utf8::IsLetter(c) || Utf8::IsCombiningMark(c);
}

// Where the words begin, after the opening marks.
size_t FirstLetter(const std::u32string& text) {
    size_t i = 0;
    while (i < text.size() &&
           (k_openingMarks.find(text[i]) != std::u32string_view::npos || text[i] == U' '))
        ++i;
    // This equals text.size() when the text holds only marks and spaces, so a caller must check
    // before it indexes with it.
    return i;
}

// The first few words of the text, in lower case.
std::vector<std::string> LeadingWords(const std::u32string& text, size_t count) {
    std::vector<std::string> words;
    size_t i = FirstLetter(text);
    // Only spaces and commas may stand between words. Any other mark ends the list, so a phrase
    // cannot match across a full stop: "And, lo. He" gives "and" and "lo".
    while (words.size() < count && i < text.size() && IsWordLetter(text[i])) {
        size_t end = i;
        while (end < text.size() && IsWordLetter(text[end]))
            ++end;
        words.push_back(Utf8::ToLower(Utf8::Encode(text.substr(i, end - i))));
        i = end;
        while (i < text.size() && (text[i] == U' ' || text[i] == U','))
            ++i;
    }
    return words;
}

bool OpensAQuestion(const std::u32string& text) {
    if (!text.empty() && text.front() == U'¿')
        return true;
    // The first sentence end decides: "Who is he? He came." counts as a question, "He came. Who is
    // he?" does not.
    const size_t end = text.find_first_of(k_sentenceEnds);
    return end != std::u32string::npos && text[end] == U'?';
}

} // namespace

OpeningRules::OpeningRules(const OpeningWords& words, WordEndings weakForms,
                           const std::vector<std::string>& stopWords)
    : m_dropped(Phrases(words.dropped)), m_kept(Phrases(words.kept)),
      m_relative(Phrases(words.relative)), m_verb(Phrases(words.verb)),
      m_pronoun(Phrases(words.pronoun)), m_weakForms(std::move(weakForms)) {
    for (const std::string& word : stopWords)
        m_commonWords.insert(Utf8::ToLower(Utf8::Compose(word)));
    // The kept phrases are left out, so a word found in them alone keeps its capital in
    // Continuing.
    for (const auto* list : {&m_dropped, &m_relative, &m_verb, &m_pronoun}) {
        for (const Phrase& phrase : *list)
            m_commonWords.insert(phrase.begin(), phrase.end());
    }
}

std::vector<OpeningRules::Phrase> OpeningRules::Phrases(const std::vector<std::string>& entries) {
    std::vector<Phrase> phrases;
    for (const std::string& entry : entries) {
        Phrase phrase;
        std::istringstream words(Utf8::ToLower(Utf8::Compose(entry)));
        for (std::string word; words >> word;)
            phrase.push_back(word);
        // An empty phrase would match every text, even an empty one, and the loop in Mend could
        // then run for ever.
        if (!phrase.empty())
            phrases.push_back(std::move(phrase));
    }
    return phrases;
}

const OpeningRules::Phrase* OpeningRules::Opening(const std::vector<std::string>& words,
                                                  const std::vector<Phrase>& phrases) {
    // The first match in list order wins, not the longest, which shows only in the phrase that
    // Fault quotes.
    for (const Phrase& phrase : phrases) {
        if (phrase.size() <= words.size() &&
            std::equal(phrase.begin(), phrase.end(), words.begin()))
            return &phrase;
    }
    return nullptr;
}

std::string OpeningRules::Mend(std::string_view text) const {
    std::u32string mended = Utf8::Decode(Utf8::Compose(text));
    // One word goes per round. With "and" and "for" both dropped, "And for he came" becomes "For
    // he came", then "He came". A kept phrase stops the loop at any round, and so does a text with
    // no words left.
    for (;;) {
        const std::vector<std::string> words = LeadingWords(mended, 4);
        if (!Opening(words, m_dropped) || Opening(words, m_kept))
            break;
        // The word, then the spaces and a comma after it.
        const size_t begin = FirstLetter(mended);
        size_t end = begin;
        while (end < mended.size() && IsWordLetter(mended[end]))
            ++end;
        while (end < mended.size() && (mended[end] == U' ' || mended[end] == U','))
            ++end;
        // Erasing from the first letter leaves an opening quotation mark in place: “And he becomes
        // “He.
        mended.erase(begin, end - begin);
        const size_t next = FirstLetter(mended);
        if (next < mended.size())
            mended[next] = Utf8::ToUpper(mended[next]);
    }
    return Utf8::Encode(mended);
}

std::string OpeningRules::Fault(std::string_view text) const {
    const std::u32string decoded = Utf8::Decode(Utf8::Compose(text));
    const std::vector<std::string> words = LeadingWords(decoded, 4);
    if (words.empty())
        return "it opens on no word";
    auto quoted = [](const Phrase& phrase) {
        std::string text;
        for (const std::string& word : phrase)
            text += (text.empty() ? "" : " ") + word;
        return "\"" + text + "\"";
    };
    // Kept phrases come first because they begin with words the later lists would reject. Dropped
    // words are tested before the question, so a question that opens on one is still at fault,
    // while a relative or a verb is accepted there.
    if (Opening(words, m_kept))
        return {};
    if (const Phrase* dropped = Opening(words, m_dropped))
        return "it opens on " + quoted(*dropped) + ", which ties it to the verse before";
    if (OpensAQuestion(decoded))
        return {};
    if (const Phrase* relative = Opening(words, m_relative))
        return "it opens on " + quoted(*relative) + ", which leans on words before it";
    if (const Phrase* verb = Opening(words, m_verb))
        return "it opens on " + quoted(*verb) + ", a verb whose subject a verse before names";
    if (m_weakForms.Matches(words.front()))
        return "it opens on " + quoted({words.front()}) +
               ", a verb whose subject a verse before names";
    return {};
}

std::string OpeningRules::Continuing(std::string_view verse) const {
    std::u32string text = Utf8::Decode(Utf8::Compose(verse));
    const std::vector<std::string> words = LeadingWords(text, 1);
    // A word of one letter ("I", "O") keeps its capital.
    if (words.empty() || Utf8::Decode(words.front()).size() < 2 ||
        (!m_commonWords.contains(words.front()) && !m_weakForms.Matches(words.front())))
        return std::string(verse);
    const size_t first = FirstLetter(text);
    text[first] = Utf8::ToLower(text[first]);
    return Utf8::Encode(text);
}

bool OpeningRules::OpensOnPronoun(std::string_view text) const {
    return Opening(LeadingWords(Utf8::Decode(Utf8::Compose(text)), 4), m_pronoun) != nullptr;
}

} // namespace Halvane::Quillory::Content
