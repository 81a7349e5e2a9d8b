#pragma once
// The check of how the levels of one translation read: every quotation reads on its own as it
// opens (OpeningRules.h) and few open on a third-person pronoun; no answer is a stop word (the
// weak words and light verbs among them), a stop form or a grim word, and no two answers of a
// level share a stem; no quotation holds more than one grim word; archaic answers (the weak
// forms) are rare and never two in a level; no old spelling is left. It counts as it goes and
// reports the figures and the shares at the end.
#include "AnswerWordPicker.h"
#include "ContentSources.h"

#include <functional>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

class WordingCheck {
public:
    static constexpr double k_mostPronounOpenings = 0.05;
    static constexpr double k_mostArchaicAnswers = 0.02;

    using Report = std::function<void(const std::string&)>;

    // The shares are rules of a whole translation, which a handful of levels cannot meet.
    WordingCheck(const LanguageSource& language, const Spelling& spelling, bool shareRules);

    // One level: its quotation as the player reads it, its answers as written and in grid
    // letters.
    void Level(const std::string& quotation, const std::vector<std::string>& originals,
               const std::vector<std::string>& normalized, const std::string& where,
               const Report& fail);
    // One quotation of the loading screen and the notifications.
    void Quote(const std::string& quotation, const std::string& where, const Report& fail) const;
    // The figures of every level seen, and the shares they must keep.
    void Finish(const std::string& name, const Report& figure, const Report& fail) const;

private:
    std::string QuotationFault(const std::string& quotation) const;

    OpeningRules m_openings;
    AnswerRules m_answers;
    std::unordered_set<std::string> m_stopWords; // in grid letters
    const Spelling& m_spelling;
    LetterNormalizer m_normalizer;
    bool m_shareRules;

    size_t m_levels = 0;
    size_t m_answerCount = 0;
    size_t m_pronounOpenings = 0;
    size_t m_grimQuotations = 0; // with one grim word
    size_t m_archaic = 0;
    size_t m_mostArchaicInALevel = 0;
    size_t m_quotationFaults = 0; // openings, two grim words, old spellings
    size_t m_grimAnswers = 0;
    size_t m_stopWordAnswers = 0;
    size_t m_stopFormAnswers = 0;
    size_t m_stemPairs = 0;
};

} // namespace Halvane::Quillory::Content
