/*
 * Turns verse text into hidden-word questions in three steps that share one currency, the
 * Candidate, whose offsets count code points of the decoded verse. Words splits the text, and both
 * Candidates, which filters by the language's rules, and Find, which looks up given spellings,
 * build on it. Choose then ranks and trims candidates, and MakeQuestion cuts the answers out of
 * the text. The offsets hold only for the verse they came from, so that same text must reach
 * MakeQuestion, with answers sorted by position.
 */
#include "AnswerWordPicker.h"

#include "Utf8.h"

#include <algorithm>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

// Combining marks count so that an accent stored as its own code point doesn't split a word in
// two.
bool IsWordLetter(char32_t c) {
    return Utf8::IsLetter(c) || Utf8::IsCombiningMark(c);
}

bool IsJoiner(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'-';
}

} // namespace

AnswerWordPicker::AnswerWordPicker(LetterNormalizer normalizer, const AnswerRules& rules)
    : m_normalizer(std::move(normalizer)), m_weakForms(rules.weakForms),
      m_stopForms(rules.stopForms), m_grimWords(rules.grimWords) {
    // A word the normaliser rejects can be left out: a verse word it rejects has no grid letters
    // either, and Candidates drops it before this lookup.
    for (const std::string& word : rules.stopWords) {
        if (auto normalized = m_normalizer.Normalize(word))
            m_stopWords.insert(*normalized);
    }
    // Groups are numbered from 1 because 0 means no group; emplace keeps the first group when a
    // word is listed in several.
    for (size_t group = 0; group < rules.wordForms.size(); ++group) {
        for (const std::string& word : rules.wordForms[group]) {
            if (auto normalized = m_normalizer.Normalize(word))
                m_formGroups.emplace(*normalized, group + 1);
        }
    }
}

// Scans runs of letters as half-open ranges. In "It's so" the run 0 to 4 is joined and dropped,
// and "so" becomes 5 to 7.
std::vector<Candidate> AnswerWordPicker::Words(const std::u32string& verse) const {
    std::vector<Candidate> words;
    size_t i = 0;
    while (i < verse.size()) {
        if (!Utf8::IsLetter(verse[i])) {
            ++i;
            continue;
        }
        const size_t begin = i;
        bool joined = false;
        while (i < verse.size()) {
            if (IsWordLetter(verse[i])) {
                ++i;
            } else if (IsJoiner(verse[i]) && i + 1 < verse.size() && Utf8::IsLetter(verse[i + 1])) {
                // A joiner counts only with a letter right after it, so a closing quote or a
                // double hyphen ends the word instead.
                joined = true;
                ++i;
            } else {
                break;
            }
        }
        // The scan has already passed the whole run, so neither half of a joined word is offered
        // by itself.
        if (joined)
            continue;
        Candidate word{begin, i, Utf8::Encode(verse.substr(begin, i - begin)), {}, 0, false, 0};
        // A word the alphabet can't write stays in the list with empty grid letters: Candidates
        // skips it, while Find needs it to tell this case from a word the verse lacks.
        if (const auto normalized = m_normalizer.Normalize(word.original)) {
            word.normalized = *normalized;
            word.letters = Utf8::Decode(*normalized).size();
            word.weak = m_weakForms.Matches(word.original);
            const auto group = m_formGroups.find(word.normalized);
            word.formGroup = group == m_formGroups.end() ? 0 : group->second;
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<Candidate> AnswerWordPicker::Candidates(std::string_view verse) const {
    std::vector<Candidate> candidates;
    std::unordered_set<std::string> seen;
    for (Candidate& word : Words(Utf8::Decode(verse))) {
        // The insert into seen must stay last: a spelling refused by an earlier test then doesn't
        // block a later one with the same grid letters.
        if (word.normalized.empty() || m_stopWords.contains(word.normalized) ||
            m_stopForms.Matches(word.original) || m_grimWords.Holds(word.original) ||
            word.letters < k_minLetters || word.letters > k_maxLetters ||
            !seen.insert(word.normalized).second)
            continue;
        candidates.push_back(std::move(word));
    }
    return candidates;
}

std::vector<Candidate> AnswerWordPicker::Choose(const std::vector<Candidate>& candidates,
                                                const ChoiceLimits& limits) {
    auto uses = [&](const Candidate& candidate) {
        return limits.uses ? limits.uses(candidate.normalized) : 0;
    };
    // Pointers into the caller's candidates, so ranking copies no words; only those taken are
    // copied.
    std::vector<const Candidate*> ranked;
    for (const Candidate& candidate : candidates) {
        if (candidate.letters <= limits.longestWord &&
            uses(candidate) < WordRules::k_maxUsesPerCategory &&
            !limits.excluded.contains(candidate.normalized) &&
            (limits.weakForms || !candidate.weak))
            ranked.push_back(&candidate);
    }
    // The cast keeps the subtraction signed. Eight letters used twice weigh 4, behind an unused
    // word of five.
    auto weight = [&](const Candidate* candidate) {
        return static_cast<int>(candidate->letters) - 2 * uses(*candidate);
    };
    // The stable sort leaves equal words in the order given, so the same input always yields the
    // same choice.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Candidate* a, const Candidate* b) {
        if (a->weak != b->weak)
            return !a->weak;
        return weight(a) > weight(b);
    });
    std::vector<Candidate> answers;
    size_t letters = 0;
    size_t weak = 0;
    for (const Candidate* candidate : ranked) {
        // Enough letters end the choice only once the minimum word count is met too, and that
        // minimum never drops below k_minWords.
        if (answers.size() == limits.maxWords ||
            (answers.size() >= std::max(limits.minWords, k_minWords) &&
             letters >= limits.enoughLetters))
            break;
        // Skips rather than stops, since a shorter word further down may still fit: with 18
        // letters held and 22 allowed, five are too many but four fit.
        if (letters + candidate->letters > limits.mostLetters ||
            (candidate->weak && weak == k_maxWeakForms))
            continue;
        // The test against 0 keeps words without a group from counting as forms of each other.
        const bool sameStem = std::any_of(answers.begin(), answers.end(), [&](const Candidate& a) {
            return WordRules::SameStem(a.normalized, candidate->normalized) ||
                   (a.formGroup != 0 && a.formGroup == candidate->formGroup);
        });
        if (sameStem)
            continue;
        answers.push_back(*candidate);
        letters += candidate->letters;
        weak += candidate->weak ? 1 : 0;
    }
    // Back from rank order to verse order, which MakeQuestion relies on.
    std::sort(answers.begin(), answers.end(),
              [](const Candidate& a, const Candidate& b) { return a.begin < b.begin; });
    return answers;
}

std::vector<Candidate> AnswerWordPicker::Find(std::string_view verse,
                                              const std::vector<std::string>& wanted) const {
    const std::vector<Candidate> words = Words(Utf8::Decode(verse));
    std::vector<Candidate> answers;
    for (const std::string& spelling : wanted) {
        // Both sides are composed and lowercased, so an accent matches whether it is typed as one
        // code point or two. The first match in the verse wins.
        const std::string lower = Utf8::ToLower(Utf8::Compose(spelling));
        const auto found = std::find_if(words.begin(), words.end(), [&](const Candidate& word) {
            return Utf8::ToLower(Utf8::Compose(word.original)) == lower;
        });
        if (found == words.end())
            throw std::invalid_argument("\"" + spelling + "\" is not a word of the verse");
        if (found->normalized.empty())
            throw std::invalid_argument("\"" + spelling +
                                        "\" holds letters outside the language's alphabet");
        answers.push_back(*found);
    }
    std::sort(answers.begin(), answers.end(),
              [](const Candidate& a, const Candidate& b) { return a.begin < b.begin; });
    return answers;
}

Question AnswerWordPicker::MakeQuestion(std::string_view verseText,
                                        const std::vector<Candidate>& answers) {
    const std::u32string verse = Utf8::Decode(verseText);
    Question question;
    size_t next = 0;
    for (size_t i = 0; i < verse.size();) {
        // One cursor walks the answers alongside the text, so an answer that starts before the
        // current position would never get its placeholder.
        if (next < answers.size() && answers[next].begin == i) {
            question.formattedQuestion += "{" + std::to_string(next) + "}";
            i = answers[next].end;
            ++next;
            continue;
        }
        // A brace from the verse itself is written twice so that it can't be read as a
        // placeholder.
        if (verse[i] == U'{' || verse[i] == U'}')
            question.formattedQuestion.push_back(static_cast<char>(verse[i])); // doubled
        Utf8::Append(question.formattedQuestion, verse[i]);
        ++i;
    }
    for (const Candidate& answer : answers) {
        question.originalWords.push_back(answer.original);
        question.normalizedWords.push_back(answer.normalized);
    }
    return question;
}

} // namespace Halvane::Quillory::Content
