/*
 * Judges the wording of one translation's levels, reporting each fault through a callback as it is
 * met and adding it to running counters. Level feeds the counters and Finish reads them, so Finish
 * belongs after the last Level. Quote puts a lone quotation through the same QuotationFault but
 * leaves the counters alone. A fault does not end the work on a level, so one level can give
 * several messages.
 */
#include "WordingCheck.h"

#include "Percent.h"
#include "WordRules.h"

#include <algorithm>

namespace Halvane::Quillory::Content {

// The Spelling is held by reference and must outlive this object.
WordingCheck::WordingCheck(const LanguageSource& language, const Spelling& spelling,
                           bool shareRules)
    : m_openings(language.Openings()), m_answers(language.Answers()), m_spelling(spelling),
      m_normalizer(language.mainAlphabet + language.secondAlphabet), m_shareRules(shareRules) {
    // Stop words are kept in grid letters because Level looks up the normalized answers in them. A
    // word that the normalizer cannot turn into grid letters is left out.
    for (const std::string& word : m_answers.stopWords) {
        if (const auto letters = m_normalizer.Normalize(word))
            m_stopWords.insert(*letters);
    }
}

// Returns the first fault found, or an empty string for none, so a quotation with several faults
// is reported and counted once.
std::string WordingCheck::QuotationFault(const std::string& quotation) const {
    if (const std::string fault = m_openings.Fault(quotation); !fault.empty())
        return "does not read on its own: " + fault;
    // FoundIn lists repeats too, so one grim word standing twice in the quotation counts as two.
    if (const auto grim = m_answers.grimWords.FoundIn(quotation); grim.size() > 1)
        return "holds " + std::to_string(grim.size()) + " grim words (" + grim[0] + ", " + grim[1] +
               ")";
    if (const auto old = m_spelling.OldSpellingsIn(quotation); !old.empty())
        return "keeps the old spelling \"" + old.front() + "\"";
    return {};
}

// The two vectors run in parallel: normalized[i] is the grid form of originals[i].
void WordingCheck::Level(const std::string& quotation, const std::vector<std::string>& originals,
                         const std::vector<std::string>& normalized, const std::string& where,
                         const Report& fail) {
    ++m_levels;
    m_answerCount += originals.size();
    auto faulty = [&](size_t& count, const std::string& message) {
        ++count;
        fail(where + message);
    };
    if (const std::string fault = QuotationFault(quotation); !fault.empty())
        faulty(m_quotationFaults, "\"" + quotation + "\" " + fault);
    // A pronoun opening is no fault of a single level; it is only counted here, and Finish judges
    // the share.
    m_pronounOpenings += m_openings.OpensOnPronoun(quotation) ? 1 : 0;
    m_grimQuotations += m_answers.grimWords.FoundIn(quotation).size() == 1 ? 1 : 0;
    size_t archaic = 0;
    for (size_t i = 0; i < originals.size(); ++i) {
        const std::string& word = originals[i];
        if (m_answers.grimWords.Holds(word))
            faulty(m_grimAnswers, word + " is a grim word");
        if (m_answers.stopForms.Matches(word))
            faulty(m_stopFormAnswers, word + " is a form that is never an answer");
        // The bounds test keeps a normalized list shorter than originals from being read past its
        // end.
        if (i < normalized.size() && m_stopWords.contains(normalized[i]))
            faulty(m_stopWordAnswers, word + " is a stop word");
        archaic += m_answers.weakForms.Matches(word) ? 1 : 0;
    }
    // Starting b at a + 1 takes each pair once and no answer with itself. Three answers of one
    // stem make three pairs, hence three messages.
    for (size_t a = 0; a < normalized.size(); ++a) {
        for (size_t b = a + 1; b < normalized.size(); ++b) {
            if (WordRules::SameStem(normalized[a], normalized[b]))
                faulty(m_stemPairs,
                       normalized[a] + " and " + normalized[b] + " are forms of one stem");
        }
    }
    // This bypasses faulty because the archaic answers have their own total, which grows whether
    // or not the level breaks the limit.
    if (archaic > AnswerWordPicker::k_maxWeakForms)
        fail(where + std::to_string(archaic) + " of its answers are archaic forms");
    m_archaic += archaic;
    m_mostArchaicInALevel = std::max(m_mostArchaicInALevel, archaic);
}

// Stricter than Level on pronouns: here such an opening fails at once, since a lone quotation has
// no share to be measured by.
void WordingCheck::Quote(const std::string& quotation, const std::string& where,
                         const Report& fail) const {
    if (const std::string fault = QuotationFault(quotation); !fault.empty())
        fail(where + "\"" + quotation + "\" " + fault);
    else if (m_openings.OpensOnPronoun(quotation))
        fail(where + "\"" + quotation + "\" opens on a pronoun and names no one");
}

void WordingCheck::Finish(const std::string& name, const Report& figure, const Report& fail) const {
    figure(name + " wording: " + std::to_string(m_quotationFaults) +
           " quotations that do not read on their own, hold two grim words or keep an old "
           "spelling; answers: " +
           std::to_string(m_grimAnswers) + " grim, " + std::to_string(m_stopWordAnswers) +
           " stop words (weak words, light verbs), " + std::to_string(m_stopFormAnswers) +
           " stop forms (old future subjunctives), " + std::to_string(m_stemPairs) +
           " pairs in a level sharing a stem; " + std::to_string(m_pronounOpenings) + " of " +
           std::to_string(m_levels) + " quotations open on a third-person pronoun (" +
           Percent(m_pronounOpenings, m_levels) + ", at most " + Percent(k_mostPronounOpenings) +
           "); " + std::to_string(m_grimQuotations) + " hold one grim word; " +
           std::to_string(m_archaic) + " of " + std::to_string(m_answerCount) +
           " answers archaic (" + Percent(m_archaic, m_answerCount) + ", at most " +
           Percent(k_mostArchaicAnswers) + "), at most " + std::to_string(m_mostArchaicInALevel) +
           " in a level");
    if (!m_shareRules)
        return;
    // Multiplying instead of dividing keeps a run without levels from failing, as 0 > 0 is false.
    // The limit itself passes: of 100 levels, 5 pronoun openings are accepted and 6 are not.
    if (static_cast<double>(m_pronounOpenings) >
        k_mostPronounOpenings * static_cast<double>(m_levels))
        fail(name + ": " + Percent(m_pronounOpenings, m_levels) +
             " of the quotations open on a third-person pronoun");
    if (static_cast<double>(m_archaic) > k_mostArchaicAnswers * static_cast<double>(m_answerCount))
        fail(name + ": " + Percent(m_archaic, m_answerCount) + " of the answers are archaic forms");
}

} // namespace Halvane::Quillory::Content
