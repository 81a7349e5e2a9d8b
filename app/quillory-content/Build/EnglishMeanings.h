#pragma once
// The meaning of an English answer, in one short sentence fitting the verses that use it.
//
// An editor's meaning (content/meanings/en.tsv) comes first. An old form says its modern form
// ("Helped: old past participle of help."). Otherwise WordNet's senses of the word's lemmas, and
// where WordNet has none GCIDE's: the part of speech that the neighbouring words call for
// (a determiner before a noun, a modal or a pronoun before a verb, "be" before an adjective),
// weighed with how often each sense is seen in tagged text, and the sense whose gloss, synonyms
// and broader terms share the most words with the verses.
#include "EnglishOldForms.h"
#include "WordMeaning.h"

#include <array>
#include <map>
#include <optional>

namespace Halvane::Quillory::Content {

class EnglishMeanings {
public:
    EnglishMeanings(const WordNet& wordNet, const Gcide& gcide, const EnglishOldForms& oldForms,
                    std::map<std::string, std::string> editorsMeanings);

    std::optional<WordMeaning> Find(const std::string& word,
                                    const std::vector<WordInVerse>& uses) const;

    // How strongly the neighbours of the word call for each part of speech (by k_partsOfSpeech).
    std::array<double, 4> PartOfSpeechEvidence(const std::string& word,
                                               const std::vector<WordInVerse>& uses) const;

private:
    struct Choice {
        std::string lemma;
        PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
        std::string definition;
        double score = 0;
    };
    std::optional<Choice> FromWordNet(const std::string& word, const std::vector<WordInVerse>& uses,
                                      std::optional<PartOfSpeech> only = std::nullopt) const;
    std::optional<Choice> FromGcide(const std::string& word,
                                    const std::vector<WordInVerse>& uses) const;
    VerbUse UseOf(const std::string& word, const std::vector<WordInVerse>& uses) const;
    // The choice's gloss as a sentence; after its lemma where the word is another form of it
    // ("Answer: to react verbally.").
    static std::string Gloss(const Choice& choice);
    static std::string Sentence(const std::string& word, const Choice& choice);
    bool KnowsWordItself(const std::string& word) const;

    const WordNet& m_wordNet;
    const Gcide& m_gcide;
    const EnglishOldForms& m_oldForms;
    std::map<std::string, std::string> m_editorsMeanings;
};

// "have a great affection or liking for" → "To have a great affection or liking for.": a first
// capital, a final full stop, a verb's "to", at most the first clauses that read short.
std::string MeaningSentence(const std::string& definition, bool verb);

} // namespace Halvane::Quillory::Content
