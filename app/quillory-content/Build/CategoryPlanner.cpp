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
        // Verses that fill grids up to each size, among those taken: no more than the climb's
        // runs at those sizes can hold.
        std::map<int, size_t> upTo;
        auto room = [](int size) {
            return static_cast<size_t>(DifficultyCurve::k_longestRun) *
                   static_cast<size_t>(size - DifficultyCurve::k_smallestGrid + 1);
        };
        for (size_t verse = 0; verse < m_verses.size(); ++verse) {
            m_capacity.push_back(Capacity(verse));
            const int fillable = Fillable(verse, false);
            bool full = false;
            for (int size = std::max(fillable, 1); size <= DifficultyCurve::k_largestGrid; ++size)
                full = full || upTo[size] >= room(size);
            if (fillable == 0) {
                skipped(verse, Reason(verse));
            } else if (full) {
                skipped(verse, "the category has enough verses for grids of " +
                                   std::to_string(fillable) + " and smaller before it");
            } else {
                left.push_back(verse);
                for (int size = fillable; size <= DifficultyCurve::k_largestGrid; ++size)
                    ++upTo[size];
            }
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
        int run = 0; // levels so far at the previous size
        std::vector<PlannedLevel> levels;
        while (!left.empty()) {
            // Poorest first, as the words the category has used so far leave them; a verse the
            // climb has passed is lost.
            for (size_t verse : left)
                m_fillable[verse] = Fillable(verse, true);
            std::erase_if(left, [&](size_t verse) {
                if (m_fillable[verse] >= previousSize)
                    return false;
                skipped(verse, "its words fill no grid that the curve still takes");
                return true;
            });
            if (left.empty())
                break;
            std::stable_sort(left.begin(), left.end(), [&](size_t a, size_t b) {
                return std::pair(m_fillable[a], m_capacity[a]) <
                       std::pair(m_fillable[b], m_capacity[b]);
            });
            const LevelProfile profile = DifficultyCurve::At(levels.size(), expected);
            const auto level = NextLevel(left, profile, Sizes(left, profile, previousSize, run));
            if (!level)
                break;
            run = level->grid.Size == previousSize ? run + 1 : 1;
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
        limits.longestWord = DifficultyCurve::k_largestGrid;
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
        LevelProfile profile;
        profile.index = DifficultyCurve::k_firstLevels; // as many words as the size holds
        for (int size = DifficultyCurve::k_largestGrid; size >= DifficultyCurve::k_smallestGrid;
             --size) {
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

    // The grid sizes a level may take, the one to try first first: the previous level's size or
    // one more, the previous one only while it has not held for the longest run. The level stays
    // at the previous size for a verse that fills no larger grid, which would be lost otherwise,
    // while the verses left can still climb to the largest grid without it. Else it goes up when
    // the curve has gone up or the previous size has had its share of the verses left.
    std::vector<int> Sizes(const std::vector<size_t>& left, const LevelProfile& profile,
                           int previousSize, int run) const {
        const int next = std::min(previousSize + 1, DifficultyCurve::k_largestGrid);
        if (run >= DifficultyCurve::k_longestRun)
            return next == previousSize ? std::vector<int>{} : std::vector<int>{next};
        if (next == previousSize)
            return {previousSize};
        const bool poorVerseLeft = std::any_of(left.begin(), left.end(), [&](size_t verse) {
            return m_fillable[verse] == previousSize;
        });
        if (poorVerseLeft && CanClimb(left, previousSize))
            return {previousSize, next};
        const size_t sizesLeft =
            static_cast<size_t>(DifficultyCurve::k_largestGrid - previousSize + 1);
        const size_t levels = static_cast<size_t>(run);
        const bool hadItsShare = levels * sizesLeft >= levels + left.size();
        if (hadItsShare || profile.targetGrid > previousSize)
            return {next, previousSize};
        return {previousSize, next};
    }

    // Whether the verses left, without the one a level of the size would take (none: without
    // any), hold a verse for each size above it up to the largest grid, and the largest grid's
    // last levels.
    bool CanClimb(const std::vector<size_t>& left, int size,
                  std::optional<size_t> taken = std::nullopt) const {
        for (int above = size + 1; above <= DifficultyCurve::k_largestGrid; ++above) {
            const auto rich = std::count_if(left.begin(), left.end(), [&](size_t verse) {
                return verse != taken && m_fillable[verse] >= above;
            });
            const size_t needed = static_cast<size_t>(DifficultyCurve::k_largestGrid - above) +
                                  DifficultyCurve::k_levelsAtLargestGrid;
            if (static_cast<size_t>(rich) < needed)
                return false;
        }
        return true;
    }

    // A verse that fills the first size with good words comes first; only then may a weak form
    // help, as few as any verse and size allow, or the other size be taken.
    std::optional<PlannedLevel> NextLevel(const std::vector<size_t>& left,
                                          const LevelProfile& profile,
                                          const std::vector<int>& sizes) {
        if (sizes.empty())
            return std::nullopt;
        // A verse the climb needs for a larger grid is kept for it, while the climb can reach the
        // largest grid at all.
        auto spared = [&](size_t verse, int size) {
            return CanClimb(left, size) && !CanClimb(left, size, verse);
        };
        for (size_t verse : left) {
            if (spared(verse, sizes.front()))
                continue;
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
                if (spared(verse, size))
                    continue;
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

    // The verse's answers for a grid of the size, or none when they cannot fill it with as many
    // words as the size holds; with `counted`, the words the category has used and its earlier
    // answer sets count.
    std::optional<std::vector<Candidate>> Answers(size_t verse, int size,
                                                  const LevelProfile& profile, bool counted = true,
                                                  bool weakForms = true) const {
        const double cells = static_cast<double>(size * size);
        const size_t fewest = static_cast<size_t>(std::ceil(cells * DifficultyCurve::k_minDensity));
        const size_t most = static_cast<size_t>(cells * CategoryPlanner::k_maxDensity);
        const WordRange words = profile.Words(size);
        const VerseOffer& offer = m_verses[verse];
        if (offer.chosen) {
            const size_t letters = Letters(*offer.chosen);
            const bool fits =
                std::all_of(offer.chosen->begin(), offer.chosen->end(), [&](const Candidate& word) {
                    return word.letters <= static_cast<size_t>(size);
                });
            if (!fits || letters < fewest || letters > most ||
                offer.chosen->size() < words.fewest || offer.chosen->size() > words.most)
                return std::nullopt;
            return offer.chosen;
        }
        ChoiceLimits limits;
        limits.minWords = words.fewest;
        limits.maxWords = words.most;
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
            if (answers.size() < words.fewest || Letters(answers) < fewest)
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
