/*
 * Derives a puzzle from a day and a translation. ForDay gathers the usable levels, IndexFor picks
 * one by date, and MakePuzzle shuffles its answers, takes five, lays them in a grid and fills it
 * with letters. Answers are handled by index throughout, and markers such as {2} in the quotation
 * refer to the same indices. The shuffle draws from a generator seeded by day and translation, so
 * changing the order or number of draws changes the puzzles.
 */
#include "Game/Daily/DailyVerse.h"

#include "Game/Common/SystemRandom.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Puzzle/LevelGridFill.h"
#include "Game/Puzzle/WordSearchGenerator.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>
#include <numeric>

namespace Halvane::Quillory {

namespace {

// Counts UTF-16 units, not bytes: a single-code-point "é" takes two bytes in UTF-8 but counts as
// 1.
std::size_t Letters(const std::string& word) {
    return Tessivar::Utils::Utf16::FromUtf8(word).size();
}

// The answers that fit the grid's width, by index.
std::vector<std::size_t> Candidates(const LevelInfo& level) {
    std::vector<std::size_t> candidates;
    // The two lists run in parallel; stopping at the shorter keeps each candidate index valid in
    // both.
    const std::size_t answers =
        std::min(level.AnswerWordListNormalized.size(), level.AnswerWordListOrginal.size());
    for (std::size_t i = 0; i < answers; ++i)
        if (Letters(level.AnswerWordListNormalized[i]) <= std::size_t(DailyVerse::k_gridSize))
            candidates.push_back(i);
    return candidates;
}

// Words as long as the grid is wide cross little: the five take one of them at most.
bool IsFullWidth(const LevelInfo& level, std::size_t answer) {
    return Letters(level.AnswerWordListNormalized[answer]) == std::size_t(DailyVerse::k_gridSize);
}

// At least four candidates must be narrower than the grid, because MakePuzzle takes no more than
// one full-width word. Five candidates of which two have eight letters leave three shorter ones,
// so that level is refused.
bool CanMakeAPuzzle(const LevelInfo& level) {
    const std::vector<std::size_t> candidates = Candidates(level);
    return candidates.size() >= DailyVerse::k_wordCount &&
           std::count_if(candidates.begin(), candidates.end(), [&](std::size_t i) {
               return !IsFullWidth(level, i);
           }) >= long(DailyVerse::k_wordCount) - 1;
}

// The quotation with answer i written as write(i) returns it.
template <class Write> std::string Rewrite(const std::string& formatted, Write write) {
    std::string text;
    for (std::size_t i = 0; i < formatted.size(); ++i) {
        const std::size_t close = formatted.find('}', i);
        // A marker is a pair of braces with nothing but digits between them, and at least one:
        // "{12}" is replaced, while "{}" and "{x}" are copied as they stand.
        if (formatted[i] == '{' && close != std::string::npos && close > i + 1 &&
            std::all_of(formatted.begin() + long(i) + 1, formatted.begin() + long(close),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            text += write(std::stoul(formatted.substr(i + 1, close - i - 1)));
            // Stops on the closing brace; the loop's own increment steps past it.
            i = close;
        } else {
            text += formatted[i];
        }
    }
    return text;
}

} // namespace

// Rounding down, not towards zero, keeps times before 1970 in their own day: one hour before the
// epoch is day −1, not day 0.
int DailyVerse::DayOf(Engine::LocalDateTime time) {
    return int(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

Engine::LocalDateTime DailyVerse::StartOf(int day) {
    return Engine::LocalDateTime(std::chrono::days(day));
}

std::uint64_t DailyVerse::Seed(int day, std::string_view translationCode) {
    // FNV-1a over the code, then the day: the same on every device and every build.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    // The cast matters where char is signed: a byte above 127 would be sign-extended and give
    // another hash than on a platform with unsigned char.
    for (char c : translationCode)
        hash = (hash ^ std::uint8_t(c)) * 0x100000001B3ull;
    return (hash ^ std::uint64_t(std::uint32_t(day))) * 0x100000001B3ull;
}

std::size_t DailyVerse::IndexFor(int day, std::string_view translationCode, std::size_t poolSize) {
    if (poolSize == 0)
        return 0;
    // A step coprime with the pool walks every verse once before any comes again; near the
    // golden section of the pool, days running lie far apart in it.
    std::size_t step = std::max<std::size_t>(1, std::size_t(double(poolSize) * 0.618));
    // For a pool of 10 the step starts at 6, shares the factor 2 and moves on to 7; from position
    // 0 the days then visit 0, 7, 4, 1, 8 and so on through all ten. The search ends at poolSize −
    // 1 at the latest, which is coprime with any pool of two or more.
    while (std::gcd(step, poolSize) != 1)
        ++step;
    // Hashing day 0 makes the starting point depend on the translation alone; the real day enters
    // only through d.
    const std::size_t offset = std::size_t(Seed(0, translationCode) % poolSize);
    // Shifts the lowest int to 0 so that the walk runs on evenly through negative days; converting
    // −1 straight to unsigned would make a jump between day −1 and day 0.
    const auto d = std::size_t(std::int64_t(day) - std::int64_t(INT32_MIN));
    return (offset + (d % poolSize) * step) % poolSize;
}

std::vector<LevelInfo> DailyVerse::Pool(const std::string& translationCode) {
    std::vector<LevelInfo> pool;
    for (const Category& category : CategoryManager::GetCategories())
        if (const auto levels = QuestionManager::GetQuestions(translationCode, category.Id()))
            for (const LevelAsset& level : *levels)
                if (CanMakeAPuzzle(level.LevelInfo))
                    pool.push_back(level.LevelInfo);
    // IndexFor's result is a position in this order, so adding or removing a level can change the
    // verse of any day.
    std::sort(pool.begin(), pool.end(), [](const LevelInfo& a, const LevelInfo& b) {
        return std::tie(a.CategoryId, a.LevelIndex) < std::tie(b.CategoryId, b.LevelIndex);
    });
    return pool;
}

std::string DailyVerse::Quotation(const LevelInfo& level) {
    return Rewrite(level.FormattedQuestion, [&](std::size_t i) {
        // A marker with no matching answer vanishes from the text.
        return i < level.AnswerWordListOrginal.size() ? level.AnswerWordListOrginal[i]
                                                      : std::string();
    });
}

std::optional<LevelAsset> DailyVerse::MakePuzzle(const LevelInfo& verse, int day,
                                                 std::string_view letterPool) {
    // Also protects the shuffle below, where candidates.size() − 1 would wrap round on an empty
    // list.
    if (!CanMakeAPuzzle(verse))
        return std::nullopt;
    std::vector<std::size_t> candidates = Candidates(verse);
    // Lives until the function returns, so all attempts continue one sequence that draws on other
    // threads cannot disturb.
    SystemRandom::ThreadSeed seed(Seed(day, verse.TranslationCode));
    // Another choice of five when the words chosen do not go into an 8 × 8 grid.
    for (int attempt = 0; attempt < k_choices; ++attempt) {
        // Fisher–Yates shuffle. Next leaves out its upper bound, so int(i) + 1 lets an element
        // stay where it is. A retry shuffles the order left by the attempt before.
        for (std::size_t i = candidates.size() - 1; i > 0; --i)
            std::swap(candidates[i], candidates[std::size_t(SystemRandom::Next(0, int(i) + 1))]);
        std::vector<std::size_t> chosen;
        bool fullWidth = false;
        for (std::size_t i : candidates) {
            // Skips a second full-width word, and everything once five are chosen. The four
            // shorter words checked for by CanMakeAPuzzle guarantee that five are reached.
            if (chosen.size() == k_wordCount || (fullWidth && IsFullWidth(verse, i)))
                continue;
            fullWidth = fullWidth || IsFullWidth(verse, i);
            chosen.push_back(i);
        }
        // The shuffle decides which answers are taken, not their order: the new numbers follow the
        // verse's own list.
        std::sort(chosen.begin(), chosen.end());
        LevelInfo info = Choose(verse, chosen, day);
        const auto grid =
            WordSearchGenerator::GenerateCore(k_gridSize, info.AnswerWordListNormalized);
        if (!grid || grid->Size != k_gridSize ||
            !LevelGridFill::FindExtraCopy(*grid, info.AnswerWordListNormalized).empty())
            continue;
        // Moves info away, so the checks that read its answer list have to come before this.
        LevelAsset puzzle(std::move(info), *grid);
        puzzle.LetterGrid = LevelGridFill::Fill(puzzle, letterPool);
        return puzzle;
    }
    return std::nullopt;
}

LevelInfo DailyVerse::Choose(const LevelInfo& verse, const std::vector<std::size_t>& chosen,
                             int day) {
    const std::size_t answers =
        std::min(verse.AnswerWordListNormalized.size(), verse.AnswerWordListOrginal.size());
    LevelInfo info = verse;
    // DailyPlay recognises a daily level by this id; the level index carries the day.
    info.CategoryId = k_categoryId;
    info.LevelIndex = day;
    info.AnswerWordListOrginal.clear();
    info.AnswerWordListNormalized.clear();
    // Old index to new, −1 for an answer left out. With {0, 2, 3, 5, 6} chosen, "{2}" becomes
    // "{1}", while the old "{1}" is replaced by the text of answer 1.
    std::vector<int> newIndex(answers, -1);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        newIndex[chosen[k]] = int(k);
        info.AnswerWordListOrginal.push_back(verse.AnswerWordListOrginal[chosen[k]]);
        info.AnswerWordListNormalized.push_back(verse.AnswerWordListNormalized[chosen[k]]);
    }
    // The answers left out are written in; the ones kept are numbered afresh.
    info.FormattedQuestion = Rewrite(verse.FormattedQuestion, [&](std::size_t i) {
        // Has to come first, as newIndex holds only this many entries.
        if (i >= answers)
            return std::string();
        return newIndex[i] >= 0 ? "{" + std::to_string(newIndex[i]) + "}"
                                : verse.AnswerWordListOrginal[i];
    });
    return info;
}

std::optional<LevelAsset> DailyVerse::ForDay(const std::string& translationCode, int day,
                                             std::string_view letterPool) {
    const std::vector<LevelInfo> pool = Pool(translationCode);
    if (pool.empty())
        return std::nullopt;
    // When all attempts on this verse fail the day has no puzzle; no other verse is tried.
    return MakePuzzle(pool[IndexFor(day, translationCode, pool.size())], day, letterPool);
}

} // namespace Halvane::Quillory
