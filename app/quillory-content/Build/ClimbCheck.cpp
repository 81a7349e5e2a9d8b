/*
 * Judges how the grid sizes of one category grow. Level takes the levels in order and folds them
 * into runs of equal size in m_steps, reporting faults as it meets them. Finish, called after the
 * last level, prints the runs as one line of figures and, for a whole category, judges the size
 * and length of the last run.
 */
#include "ClimbCheck.h"

#include "DifficultyCurve.h"

#include <algorithm>

namespace Halvane::Quillory::Content {

void ClimbCheck::Level(size_t index, int size, size_t words, const std::string& where,
                       const Report& fail) {
    const WordRange range = DifficultyCurve::At(index, m_levelCount).Words(size);
    if (words < range.fewest || words > range.most)
        fail(where + "its grid of " + std::to_string(size) + " holds " + std::to_string(words) +
             " words, not " + std::to_string(range.fewest) + " to " + std::to_string(range.most));
    // A new run opens whenever the size changes, even after a fault: in 7, 9, 9 the jump to 9 is
    // reported once, and the second 9 joins the run.
    if (m_steps.empty() || m_steps.back().size != size) {
        const int before = m_steps.empty() ? DifficultyCurve::k_smallestGrid : m_steps.back().size;
        if (size < before || size > before + 1)
            fail(where + "its grid (" + std::to_string(size) + ") follows one of " +
                 std::to_string(before) + ": grids grow one size at a time");
        // Starts at zero levels, because the increment below counts this level too.
        m_steps.push_back({size, 0, words, words});
    }
    Step& step = m_steps.back();
    // Testing for equality reports an overlong run once, at the first level past the limit.
    if (++step.levels == DifficultyCurve::k_longestRun + 1)
        fail(where + "more than " + std::to_string(DifficultyCurve::k_longestRun) +
             " levels in a row have a grid of " + std::to_string(size));
    step.fewestWords = std::min(step.fewestWords, words);
    step.mostWords = std::max(step.mostWords, words);
}

void ClimbCheck::Finish(const std::string& name, const Report& figure, const Report& fail) const {
    if (m_steps.empty())
        return;
    std::string climb;
    size_t longest = 0;
    for (const Step& step : m_steps) {
        climb += (climb.empty() ? "" : ", ") + std::to_string(step.size) + "x" +
                 std::to_string(step.levels) + " (" + std::to_string(step.fewestWords) + "-" +
                 std::to_string(step.mostWords) + " words)";
        longest = std::max(longest, step.levels);
    }
    figure(name + " climb: size x levels " + climb + "; longest run " + std::to_string(longest));
    if (!m_wholeCategory)
        return;
    if (m_steps.back().size < DifficultyCurve::k_largestGrid)
        fail(name + ": its last level has a grid of " + std::to_string(m_steps.back().size) +
             ", short of " + std::to_string(DifficultyCurve::k_largestGrid));
    else if (m_steps.back().levels < DifficultyCurve::k_levelsAtLargestGrid)
        fail(name + ": its climb ends with " + std::to_string(m_steps.back().levels) +
             " at the largest grid, fewer than " +
             std::to_string(DifficultyCurve::k_levelsAtLargestGrid));
}

} // namespace Halvane::Quillory::Content
