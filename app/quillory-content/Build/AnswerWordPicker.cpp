#include "AnswerWordPicker.h"

#include "Utf8.h"

#include <algorithm>

namespace Halvane::Quillory::Content {
namespace {

bool IsWordLetter(char32_t c) {
    return Utf8::IsLetter(c) || Utf8::IsCombiningMark(c);
}

bool IsJoiner(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'-';
}

} // namespace

AnswerWordPicker::AnswerWordPicker(LetterNormalizer normalizer,
                                   const std::vector<std::string>& stopWords)
    : m_normalizer(std::move(normalizer)) {
    for (const std::string& word : stopWords) {
        if (auto normalized = m_normalizer.Normalize(word))
            m_stopWords.insert(*normalized);
    }
}

std::vector<AnswerWordPicker::Candidate>
AnswerWordPicker::Candidates(const std::u32string& verse) const {
    std::vector<Candidate> candidates;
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
                joined = true;
                ++i;
            } else {
                break;
            }
        }
        if (joined)
            continue;
        Candidate candidate{begin, i, Utf8::Encode(verse.substr(begin, i - begin)), {}, 0};
        const auto normalized = m_normalizer.Normalize(candidate.original);
        if (!normalized || m_stopWords.contains(*normalized))
            continue;
        candidate.normalized = *normalized;
        candidate.letters = Utf8::Decode(*normalized).size();
        if (candidate.letters < k_minLetters || candidate.letters > k_maxLetters)
            continue;
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

std::optional<Question> AnswerWordPicker::Pick(std::string_view verseText) const {
    const std::u32string verse = Utf8::Decode(verseText);
    std::vector<Candidate> candidates = Candidates(verse);

    std::unordered_set<std::string> distinct;
    for (const Candidate& candidate : candidates)
        distinct.insert(candidate.normalized);
    const size_t wanted = std::clamp((distinct.size() + 1) / 2, k_minWords, k_maxWords);

    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.letters > b.letters; });
    std::vector<Candidate> answers;
    for (const Candidate& candidate : candidates) {
        if (answers.size() == wanted)
            break;
        const bool overlaps =
            std::any_of(answers.begin(), answers.end(), [&](const Candidate& taken) {
                return taken.normalized.find(candidate.normalized) != std::string::npos ||
                       candidate.normalized.find(taken.normalized) != std::string::npos;
            });
        if (!overlaps)
            answers.push_back(candidate);
    }
    if (answers.size() < k_minWords)
        return std::nullopt;

    std::sort(answers.begin(), answers.end(),
              [](const Candidate& a, const Candidate& b) { return a.begin < b.begin; });
    Question question;
    question.formattedQuestion = Format(verse, answers);
    for (const Candidate& answer : answers) {
        question.originalWords.push_back(answer.original);
        question.normalizedWords.push_back(answer.normalized);
    }
    return question;
}

std::string AnswerWordPicker::Format(const std::u32string& verse,
                                     const std::vector<Candidate>& answers) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < verse.size();) {
        if (next < answers.size() && answers[next].begin == i) {
            out += "{" + std::to_string(next) + "}";
            i = answers[next].end;
            ++next;
            continue;
        }
        if (verse[i] == U'{' || verse[i] == U'}')
            out.push_back(static_cast<char>(verse[i])); // literal braces are doubled
        Utf8::Append(out, verse[i]);
        ++i;
    }
    return out;
}

} // namespace Halvane::Quillory::Content
