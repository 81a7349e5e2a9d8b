#include "CategoryPlanner.h"

#include "LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace Halvane::Quillory::Content {
namespace {

size_t Letters(const std::vector<Candidate>& words) {
    size_t letters = 0;
    for (const Candidate& word : words)
        letters += word.letters;
    return letters;
}

std::set<std::string> AnswerSet(const std::vector<Candidate>& words) {
    std::set<std::string> set;
    for (const Candidate& word : words)
        set.insert(word.normalized);
    return set;
}

class Planner {
public:
    explicit Planner(const std::vector<VerseOffer>& verses) : m_verses(verses) {}

    std::vector<PlannedLevel> Run(const std::function<void(size_t, const std::string&)>& skipped) {
        std::vector<size_t> left;
        m_fillable.resize(m_verses.size());
        for (size_t verse = 0; verse < m_verses.size(); ++verse) {
            m_capacity.push_back(Capacity(verse));
            if (Fillable(verse, false) == 0)
                skipped(verse, Reason(verse));
            else if (left.size() < CategoryPlanner::k_offeredVerses)
                left.push_back(verse);
            else
                skipped(verse, "the category has " +
                                   std::to_string(CategoryPlanner::k_offeredVerses) +
                                   " usable verses before it");
        }
        // The words an editor chose are the category's first: other verses use them less.
        for (size_t verse : left) {
            if (m_verses[verse].chosen) {
                for (const Candidate& word : *m_verses[verse].chosen)
                    ++m_uses[word.normalized];
            }
        }
        const size_t expected = left.size();
        int previousSize = DifficultyCurve::k_smallestGrid;
        std::vector<PlannedLevel> levels;
        while (!left.empty()) {
            // Poorest first, as the words the category has used so far leave them.
            for (size_t verse : left)
                m_fillable[verse] = Fillable(verse, true);
            std::stable_sort(left.begin(), left.end(), [&](size_t a, size_t b) {
                return std::pair(m_fillable[a], m_capacity[a]) <
                       std::pair(m_fillable[b], m_capacity[b]);
            });
            const LevelProfile profile = DifficultyCurve::At(levels.size(), expected);
            const auto level = NextLevel(left, profile, previousSize);
            if (!level)
                break;
            previousSize = level->grid.Size;
            if (!m_verses[level->verse].chosen) {
                for (const std::string& word : level->question.normalizedWords)
                    ++m_uses[word];
            }
            left.erase(std::find(left.begin(), left.end(), level->verse));
            levels.push_back(std::move(*level));
        }
        for (size_t verse : left)
            skipped(verse, "its words fill no grid that the curve still takes");
        return levels;
    }

private:
    static ChoiceLimits Unlimited() {
        ChoiceLimits limits;
        limits.maxWords = AnswerWordPicker::k_maxWords;
        limits.longestWord = DifficultyCurve::k_largestTarget;
        limits.enoughLetters = SIZE_MAX;
        limits.mostLetters = SIZE_MAX;
        return limits;
    }

    // The letters the verse's best words hold, for ordering verses of equal grids.
    size_t Capacity(size_t verse) const {
        const VerseOffer& offer = m_verses[verse];
        return Letters(offer.chosen ? *offer.chosen
                                    : AnswerWordPicker::Choose(offer.candidates, Unlimited()));
    }

    // The largest grid the verse fills (0: none), with or without the words and answer sets
    // the category has used.
    int Fillable(size_t verse, bool counted) const {
        const LevelProfile profile;
        for (int size = DifficultyCurve::k_largestTarget + 1;
             size >= DifficultyCurve::k_smallestGrid; --size) {
            if (Answers(verse, size, profile, counted))
                return size;
        }
        return 0;
    }

    std::string Reason(size_t verse) const {
        const VerseOffer& offer = m_verses[verse];
        const size_t usable = offer.chosen
                                  ? offer.chosen->size()
                                  : AnswerWordPicker::Choose(offer.candidates, Unlimited()).size();
        if (usable < AnswerWordPicker::k_minWords)
            return "fewer than " + std::to_string(AnswerWordPicker::k_minWords) +
                   " usable answer words";
        return "its words fill no grid to a third";
    }

    // Grid sizes in the order they are tried for a level: the curve's size, or one less while
    // the poorest verse left fills only that; then larger sizes, then smaller ones down to the
    // previous level's.
    std::vector<int> Sizes(const std::vector<size_t>& left, const LevelProfile& profile,
                           int previousSize) const {
        const int low = previousSize;
        const int high = std::max(profile.largestGrid, low);
        int target = profile.targetGrid;
        for (size_t verse : left) {
            if (m_fillable[verse] >= low) {
                // Poor verses hold the size back by one at most, or the curve would flatten;
                // one of the first verses of the file as far as it needs, so as not to lose it.
                target = std::min(target, m_fillable[verse]);
                if (verse >= CategoryPlanner::k_keptVerses)
                    target = std::max(target, profile.targetGrid - 1);
                break;
            }
        }
        target = std::clamp(target, low, high);
        std::vector<int> sizes;
        for (int size = target; size <= high; ++size)
            sizes.push_back(size);
        for (int size = target - 1; size >= low; --size)
            sizes.push_back(size);
        return sizes;
    }

    // A verse that fills the curve's size with good words comes first; only then may weak forms
    // help, as few as any verse and size allow, or another size be taken.
    std::optional<PlannedLevel> NextLevel(const std::vector<size_t>& left,
                                          const LevelProfile& profile, int previousSize) {
        const std::vector<int> sizes = Sizes(left, profile, previousSize);
        for (size_t verse : left) {
            if (auto level = Try(verse, sizes.front(), profile, false))
                return level;
        }
        struct Option {
            size_t weak;
            int size;
            size_t verse;
        };
        std::vector<Option> options;
        for (int size : sizes) {
            for (size_t verse : left) {
                if (const auto answers = Answers(verse, size, profile))
                    options.push_back({WeakCount(verse, *answers), size, verse});
            }
        }
        std::stable_sort(options.begin(), options.end(),
                         [](const Option& a, const Option& b) { return a.weak < b.weak; });
        for (const Option& option : options) {
            if (auto level = Try(option.verse, option.size, profile, true))
                return level;
        }
        return std::nullopt;
    }

    size_t WeakCount(size_t verse, const std::vector<Candidate>& answers) const {
        if (m_verses[verse].chosen)
            return 0;
        return static_cast<size_t>(std::count_if(answers.begin(), answers.end(),
                                                 [](const Candidate& a) { return a.weak; }));
    }

    // The verse's answers for a grid of the size, or none when they cannot fill it; with
    // `counted`, the words the category has used and its earlier answer sets count.
    std::optional<std::vector<Candidate>> Answers(size_t verse, int size,
                                                  const LevelProfile& profile, bool counted = true,
                                                  bool weakForms = true) const {
        const double cells = static_cast<double>(size * size);
        const size_t fewest = static_cast<size_t>(std::ceil(cells * DifficultyCurve::k_minDensity));
        const size_t most = static_cast<size_t>(cells * CategoryPlanner::k_maxDensity);
        const VerseOffer& offer = m_verses[verse];
        if (offer.chosen) {
            const size_t letters = Letters(*offer.chosen);
            const bool fits =
                std::all_of(offer.chosen->begin(), offer.chosen->end(), [&](const Candidate& word) {
                    return word.letters <= static_cast<size_t>(size);
                });
            if (!fits || letters < fewest || letters > most)
                return std::nullopt;
            return offer.chosen;
        }
        ChoiceLimits limits;
        limits.maxWords = profile.maxWords;
        limits.longestWord = static_cast<size_t>(size);
        limits.enoughLetters =
            static_cast<size_t>(std::ceil(cells * CategoryPlanner::k_aimedDensity));
        limits.mostLetters = most;
        limits.weakForms = weakForms;
        if (counted)
            limits.uses = [&](const std::string& word) {
                const auto found = m_uses.find(word);
                return found == m_uses.end() ? 0 : found->second;
            };
        // A choice equal to an earlier level's gives up its last-ranked word and tries again.
        for (size_t round = 0; round < 4; ++round) {
            std::vector<Candidate> answers = AnswerWordPicker::Choose(offer.candidates, limits);
            if (answers.size() < AnswerWordPicker::k_minWords || Letters(answers) < fewest)
                return std::nullopt;
            if (!counted || !m_answerSets.contains(AnswerSet(answers)))
                return answers;
            const auto shortest = std::min_element(
                answers.begin(), answers.end(),
                [](const Candidate& a, const Candidate& b) { return a.letters < b.letters; });
            limits.excluded.insert(shortest->normalized);
        }
        return std::nullopt;
    }

    std::optional<PlannedLevel> Try(size_t verse, int size, const LevelProfile& profile,
                                    bool weakForms) {
        const auto answers = Answers(verse, size, profile, true, weakForms);
        if (!answers)
            return std::nullopt;
        Question question = AnswerWordPicker::MakeQuestion(m_verses[verse].text, *answers);
        auto grid = LevelBuilder::MakeGrid(question.normalizedWords, size, profile);
        if (!grid)
            return std::nullopt;
        m_answerSets.insert(AnswerSet(*answers));
        return PlannedLevel{verse, std::move(question), std::move(*grid)};
    }

    const std::vector<VerseOffer>& m_verses;
    std::vector<int> m_fillable;
    std::vector<size_t> m_capacity;
    std::map<std::string, int> m_uses;
    std::set<std::set<std::string>> m_answerSets;
};

} // namespace

std::vector<PlannedLevel>
CategoryPlanner::Plan(const std::vector<VerseOffer>& verses,
                      const std::function<void(size_t verse, const std::string& reason)>& skipped) {
    return Planner(verses).Run(skipped);
}

} // namespace Halvane::Quillory::Content
