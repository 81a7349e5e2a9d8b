#pragma once
// How a quotation opens so that it reads on its own, in one language. The words come from
// content/openings/<language>.txt, each line a kind and its words (a cell may hold a phrase):
//
//   dropped   conjunctions that tie a verse to the one before ("And", "For", "Porque"): a
//             quotation that opens on one loses it, and its next letter is capitalised
//   relative  relatives and infinitives, which lean on words before them ("who", "to", "el cual")
//   verb      finite verbs that need the subject a verse before named ("is", "hath"); the weak
//             forms of the language ("beareth", "díjoles") count as such verbs too
//   kept      phrases that begin with such a word and open a sentence well all the same ("For
//             ever", "To every", "That which")
//   pronoun   third-person pronouns, which stand for someone the quotation has not named
//
// A quotation does not open on a dropped word, nor, unless its first sentence is a question
// ("Who shall separate us from the love of Christ?"), on a relative or a verb. Opening on a
// pronoun is allowed, but the build keeps such quotations few.
#include "WordRules.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Halvane::Quillory::Content {

struct OpeningWords {
    std::vector<std::string> dropped;
    std::vector<std::string> kept;
    std::vector<std::string> relative;
    std::vector<std::string> verb;
    std::vector<std::string> pronoun;
};

class OpeningRules {
public:
    OpeningRules() = default;
    // stopWords: the language's words that never become answers, as written.
    OpeningRules(const OpeningWords& words, WordEndings weakForms,
                 const std::vector<std::string>& stopWords);

    // The text without the dropped words it opens on, its next letter capitalised.
    std::string Mend(std::string_view text) const;
    // Why the text does not read on its own as it opens; empty when it does.
    std::string Fault(std::string_view text) const;
    bool OpensOnPronoun(std::string_view text) const;
    // The text of a verse that goes on with the sentence of the verse before it: the texts
    // capitalise the first word of every verse, which reads wrongly inside a sentence, so a
    // common word (a stop word, a weak form, a word of the lists above) there is written in
    // lower case. Names and other words keep their capital.
    std::string Continuing(std::string_view verse) const;

private:
    using Phrase = std::vector<std::string>; // lower-case words
    static std::vector<Phrase> Phrases(const std::vector<std::string>& entries);
    // The entry the text opens on, or none.
    static const Phrase* Opening(const std::vector<std::string>& words,
                                 const std::vector<Phrase>& phrases);

    std::vector<Phrase> m_dropped;
    std::vector<Phrase> m_kept;
    std::vector<Phrase> m_relative;
    std::vector<Phrase> m_verb;
    std::vector<Phrase> m_pronoun;
    WordEndings m_weakForms;
    std::unordered_set<std::string> m_commonWords; // lower case
};

} // namespace Halvane::Quillory::Content
