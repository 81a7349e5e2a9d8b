#pragma once
// The check of a category's climb in one translation: the grid grows one size at a time and
// never shrinks, holds one size for at most DifficultyCurve::k_longestRun levels in a row, ends
// with DifficultyCurve::k_levelsAtLargestGrid levels or more at DifficultyCurve::k_largestGrid or
// more, and every level holds as many words as its size
// and place allow (three or four in the first five levels, eight to ten at 13 × 13).
#include <functional>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

class ClimbCheck {
public:
    using Report = std::function<void(const std::string&)>;

    // A whole category reaches the largest grid; a handful of levels cannot.
    ClimbCheck(size_t levelCount, bool wholeCategory)
        : m_levelCount(levelCount), m_wholeCategory(wholeCategory) {}

    void Level(size_t index, int size, size_t words, const std::string& where, const Report& fail);
    void Finish(const std::string& name, const Report& figure, const Report& fail) const;

private:
    struct Step {
        int size;
        size_t levels;
        size_t fewestWords;
        size_t mostWords;
    };

    size_t m_levelCount;
    bool m_wholeCategory;
    std::vector<Step> m_steps; // the sizes in order, each with its run of levels
};

} // namespace Halvane::Quillory::Content
