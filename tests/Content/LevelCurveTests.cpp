/*
 * Tests how the levels of a category grow harder, from the profile of one level to the plan of a
 * whole category. DifficultyCurve::At turns a level's index and the number of levels into a target
 * grid size, word counts and allowed directions, and the later tests measure by it: ClimbCheck
 * judges a series of sizes, LevelBuilder makes grids that fit a profile, and CategoryPlanner
 * orders verses into a climb. Generated grids are judged by rules and by reading their answers
 * back, not against a fixed layout.
 */
#include "CategoryPlanner.h"
#include "ClimbCheck.h"
#include "DifficultyCurve.h"
#include "LevelBuilder.h"
#include "WordRules.h"

#include "Game/Puzzle/LevelValidator.h"
#include "Game/Puzzle/WordSearchGeneratorCore.h"
#include "Tessivar/Utils/Utf16.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Halvane::Quillory;
using namespace Halvane::Quillory::Content;

namespace {

// The letters along answer i of the grid.
std::string ReadAnswer(const LetterGrid& grid, const AnswerPosition& answer) {
    // A cell holds one UTF-16 unit, so the units are gathered first and converted together at the
    // end.
    std::u16string letters;
    for (int k = 0; k < answer.Length; ++k) {
        const Vector2Int cell = answer.StartPosition() + answer.NormalizedDelta() * k;
        letters += grid.Characters(cell.x, cell.y);
    }
    return Tessivar::Utils::Utf16::ToUtf8(letters);
}

// Answers lying along the given steps, one cell each; Fits looks at nothing else.
LetterGrid GridWithSteps(std::initializer_list<Vector2Int> steps) {
    LetterGrid grid(8);
    int index = 0;
    for (Vector2Int step : steps) {
        // All answers start in the same cell and no letters are written, so such a grid can show
        // directions but cannot be read back with ReadAnswer.
        grid.Answers.emplace_back(3, index, Vector2Int{4, 4}, step);
        ++index;
    }
    return grid;
}

} // namespace

TEST(DifficultyCurveTest, LevelsGrowAndHardenStageByStage) {
    const size_t count = 50;
    int previousTarget = DifficultyCurve::k_smallestGrid;
    int previousBackward = 0;
    // Of 50 levels, the first five allow a single diagonal and at most four words, and the first
    // ten allow no backward word. The target size never falls and rises by one at most from level
    // to level, which is why the previous values are carried along.
    for (size_t index = 0; index < count; ++index) {
        const LevelProfile profile = DifficultyCurve::At(index, count);
        EXPECT_GE(profile.targetGrid, previousTarget) << index;
        EXPECT_LE(profile.targetGrid, previousTarget + 1) << index;
        EXPECT_GE(profile.maxBackward, previousBackward) << index;
        EXPECT_EQ(profile.oneDiagonal, index < 5) << index;
        EXPECT_EQ(profile.maxBackward == 0, index < 10) << index;
        EXPECT_LE(profile.Words(profile.targetGrid).most, index < 5 ? 4u : 10u) << index;
        previousTarget = profile.targetGrid;
        previousBackward = profile.maxBackward;
    }
    EXPECT_EQ(DifficultyCurve::At(0, count).targetGrid, 6);
    EXPECT_EQ(DifficultyCurve::At(count - 1, count).targetGrid, DifficultyCurve::k_largestGrid);
    // Larger grids hold more words, up to the eight to ten of a longer passage.
    const LevelProfile late = DifficultyCurve::At(40, count);
    // Words can be asked for sizes other than the level's own target, since the grid a verse
    // really gets may differ from it.
    EXPECT_EQ(late.Words(6).fewest, 3u);
    EXPECT_EQ(late.Words(10).fewest, 5u);
    EXPECT_EQ(late.Words(13).fewest, 8u);
    EXPECT_EQ(late.Words(13).most, 10u);
}

TEST(DifficultyCurveTest, TellsWhetherTheWordsLieAsTheLevelAllows) {
    // The first number is the step from row to row, downwards, and the second the step from column
    // to column, to the right.
    const Vector2Int right{0, 1}, down{1, 0}, left{0, -1}, up{-1, 0};
    const Vector2Int downRight{1, 1}, upRight{-1, 1}, downLeft{1, -1};
    // The number is the index among 36 levels. At 6 a rising diagonal and a second one are
    // allowed, but still nothing backward. At 12 one backward word passes and two do not; at 25
    // two pass and three do not. A word that rises to the right is not backward, one that falls to
    // the left is.
    const std::tuple<size_t, LetterGrid, bool> cases[] = {
        {0, GridWithSteps({down, right, downRight, right}), true},
        {0, GridWithSteps({down, right, downRight, downRight}), false}, // a second diagonal
        {0, GridWithSteps({down, right, upRight}), false},              // a rising one
        {0, GridWithSteps({up, right, downRight}), false},              // backwards
        {6, GridWithSteps({down, right, upRight, downRight}), true},
        {6, GridWithSteps({down, left, downRight}), false},
        {12, GridWithSteps({down, left, downRight}), true},
        {12, GridWithSteps({down, left, downLeft}), false},
        {25, GridWithSteps({up, left, downLeft}), false},
        {25, GridWithSteps({down, left, downLeft}), true},
    };
    for (const auto& [index, grid, fits] : cases)
        EXPECT_EQ(DifficultyCurve::Fits(DifficultyCurve::At(index, 36), grid), fits) << index;

    LetterGrid third(3);
    // Three of the nine cells get a letter, which makes the density 3 / 9; the untouched cells
    // count as empty.
    third.Characters(0, 0) = third.Characters(1, 1) = third.Characters(2, 2) = u'A';
    EXPECT_DOUBLE_EQ(DifficultyCurve::Density(third), 1.0 / 3.0);
}

TEST(ClimbCheckTest, FailsACategoryThatJumpsLingersShrinksOrStopsShortOfTheTop) {
    // Runs of grid sizes, each level with the fewest words its size and place allow.
    using Runs = std::vector<std::pair<int, size_t>>;
    // Pairs of grid size and number of levels. This climb stands right at the limits: eight levels
    // in a row at one size are still allowed, and three at the largest size are just enough.
    const Runs steady = {{6, 8}, {7, 8}, {8, 8}, {9, 6}, {10, 6}, {11, 5}, {12, 5}, {13, 3}};
    auto with = [&](Runs runs, size_t at, std::pair<int, size_t> run) {
        runs[at] = run;
        return runs;
    };
    // Each altered climb breaks one rule only. With {12, 3} at the end, for instance, the grids of
    // 12 number 5 + 3 = 8, which is still no run too long, so the only fault is that 13 is never
    // reached.
    const std::pair<Runs, std::string> cases[] = {
        {steady, ""},
        {with(steady, 7, {13, 1}), "ends with 1 at the largest grid, fewer than 3"},
        {with(steady, 7, {12, 3}), "its last level has a grid of 12, short of 13"},
        {with(steady, 0, {6, 9}), "more than 8 levels in a row have a grid of 6"},
        {{{6, 8}, {8, 8}, {9, 8}, {10, 8}, {11, 8}, {12, 8}, {13, 3}},
         "its grid (8) follows one of 6"},
        {{{6, 8}, {7, 8}, {8, 4}, {9, 4}, {8, 2}, {9, 2}, {10, 8}, {11, 8}, {12, 8}, {13, 3}},
         "its grid (8) follows one of 9"},
    };
    for (const auto& [runs, fault] : cases) {
        // The total must be known before the first level is reported, because both the check and
        // the curve place a level by its index within it.
        size_t count = 0;
        for (const auto& [size, levels] : runs)
            count += levels;
        std::vector<std::string> faults;
        const ClimbCheck::Report fail = [&](const std::string& m) { faults.push_back(m); };
        ClimbCheck climb(count, true);
        size_t index = 0;
        for (const auto& [size, levels] : runs) {
            // The index runs on across the sizes. Giving each level the fewest words allowed keeps
            // the word rule out of play, so the single fault expected below comes from the sizes.
            for (size_t i = 0; i < levels; ++i, ++index)
                climb.Level(index, size, DifficultyCurve::At(index, count).Words(size).fewest, "",
                            fail);
        }
        std::string figure;
        climb.Finish(
            "c", [&](const std::string& line) { figure = line; }, fail);
        EXPECT_NE(figure.find("longest run"), std::string::npos);
        if (fault.empty()) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << fault;
        EXPECT_NE(faults.front().find(fault), std::string::npos) << faults.front();
    }
    // A level with fewer words than its size holds.
    std::vector<std::string> faults;
    // This climb has seen no level before, so the grid of 13 counts as following the smallest
    // size, and the jump is reported after the word count.
    ClimbCheck climb(50, true);
    climb.Level(45, 13, 5, "", [&](const std::string& m) { faults.push_back(m); });
    ASSERT_EQ(faults.size(), 2u); // five words, and a jump from 6
    EXPECT_NE(faults.front().find("holds 5 words, not 8 to 10"), std::string::npos);
}

TEST(LevelBuilderTest, EveryOrientationKeepsEveryWordInPlace) {
    const std::vector<std::string> words{"GRACE", "HOPE", "JOY", "LOVE"};
    const auto grid = WordSearchGeneratorCore::Generate(6, words);
    ASSERT_TRUE(grid);
    std::set<std::vector<int>> steps;
    // Each orientation must still be a valid grid in which every answer spells its word. The word
    // is found through WordIndex, so the order of the answers does not matter here.
    for (int orientation = 0; orientation < 8; ++orientation) {
        const LetterGrid oriented = LevelBuilder::Orient(*grid, orientation);
        ASSERT_TRUE(LevelValidator::ValidateGrid(oriented)) << orientation;
        std::vector<int> step;
        for (const AnswerPosition& answer : oriented.Answers) {
            EXPECT_EQ(ReadAnswer(oriented, answer), words[size_t(answer.WordIndex)]);
            // Both parts of a step lie between -1 and 1, so x * 3 + y gives each direction its own
            // number from -4 to 4: down is 3, left is -1, down and right is 4. The numbers of all
            // answers together tell one orientation from another.
            step.push_back(answer.NormalizedDelta().x * 3 + answer.NormalizedDelta().y);
        }
        steps.insert(step);
    }
    EXPECT_EQ(steps.size(), 8u) << "the eight orientations differ";
}

TEST(LevelBuilderTest, FirstLevelsGetForwardWordsInTheWordsOwnOrder) {
    const std::vector<std::string> words{"LIGHT", "JOY", "GRACE", "PEACE"};
    const LevelProfile first = DifficultyCurve::At(0, 30);
    // Several rounds, so that the rules have to hold for more than one grid.
    for (int round = 0; round < 5; ++round) {
        const auto grid = LevelBuilder::MakeGrid(words, 6, first);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->Size, 6);
        EXPECT_TRUE(DifficultyCurve::Fits(first, *grid));
        // The four words have 5 + 3 + 5 + 5 = 18 letters. A third of the 36 cells here is 12,
        // which they can fill; a third of the 81 cells of a 9 × 9 grid is 27, so no grid can be
        // made there.
        EXPECT_GE(DifficultyCurve::Density(*grid), DifficultyCurve::k_minDensity);
        ASSERT_EQ(grid->Answers.size(), words.size());
        for (size_t i = 0; i < words.size(); ++i) {
            // Unlike the plain generator's answers above, those of MakeGrid must come in the order
            // of the words, because the placeholders of a question count in that order.
            EXPECT_EQ(grid->Answers[i].WordIndex, int(i));
            EXPECT_EQ(ReadAnswer(*grid, grid->Answers[i]), words[i]);
        }
    }
    // Too few letters to fill a third of a 9 × 9 grid.
    EXPECT_FALSE(LevelBuilder::MakeGrid(words, 9, DifficultyCurve::At(20, 30)));
}

namespace {

AnswerWordPicker Picker() {
    AnswerRules rules;
    rules.stopWords = {"the", "and", "of", "in", "is", "a"};
    rules.weakForms = WordEndings({"-eth"});
    return AnswerWordPicker(LetterNormalizer("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), rules);
}

// Made-up words that share no stem: three letters of their own, then vowels.
std::vector<std::string> Words(size_t count, size_t letters) {
    // The letter E is left out of the vowels because it serves as the filling, so the first three
    // letters alone tell the words apart.
    static const std::string k_consonants = "BCDFGHJKLMNPRSTVWZ";
    static const std::string k_vowels = "AIOU";
    // Kept between calls, so later calls continue with new words. There are 18 × 4 × 18 = 1296
    // beginnings before one repeats, far more than the planner test uses.
    static size_t next = 0;
    std::vector<std::string> words;
    for (size_t i = 0; i < count; ++i, ++next) {
        const size_t n = k_consonants.size();
        // The first consonant changes fastest, then the vowel, then the last consonant: with four
        // letters, number 0 is BABE, number 1 CABE and number 18 BIBE. A length under 3 would cut
        // into the letters that set the words apart.
        std::string word{k_consonants[next % n], k_vowels[next / n % k_vowels.size()],
                         k_consonants[next / n / k_vowels.size() % n]};
        word.resize(letters, 'E');
        words.push_back(word);
    }
    return words;
}

} // namespace

TEST(CategoryPlannerTest, ClimbsOneSizeAtATimeAndKeepsTheCategorysWordRules) {
    // Verses poor and rich: a few words of four letters up to ten words of seven, a sentence
    // each; one with several weak forms, one too poor for any grid, one an editor chose.
    std::vector<std::string> texts;
    // Verse 0 has three words of four letters, verse 39 has 3 + 7 = 10 words of 4 + 3 = 7 letters,
    // so a higher index means a richer verse.
    for (size_t verse = 0; verse < 40; ++verse) {
        const size_t count = 3 + verse / 5;
        std::string text = "In the";
        for (const std::string& word : Words(count, 4 + verse / 12))
            text += " " + word;
        texts.push_back(text + ".");
    }
    texts.push_back("The word of truth abideth, and it endureth and liveth in glory.");
    texts.push_back("Jesus wept.");
    const AnswerWordPicker picker = Picker();
    std::vector<VerseOffer> offers;
    for (const std::string& text : texts)
        offers.push_back({text, picker.Candidates(text), std::nullopt});
    const std::vector<std::string> chosen = Words(3, 4);
    // The chosen words stand in the verse in the order of the list. Find returns them in verse
    // order, so the comparison with chosen further down can be exact.
    offers.push_back({"The " + chosen[0] + " and " + chosen[1] + " of " + chosen[2] + ".", {}, {}});
    offers.back().candidates = picker.Candidates(offers.back().text);
    offers.back().chosen = picker.Find(offers.back().text, chosen);

    std::map<size_t, std::string> skipped;
    const auto levels = CategoryPlanner::Plan(
        offers, [&](size_t verse, const std::string& reason) { skipped[verse] = reason; });
    // Verse 41 is "Jesus wept.", with two words. Other verses may be skipped as well, as long as
    // 30 of the 43 offers become levels.
    EXPECT_EQ(skipped.at(41), "fewer than 3 usable answer words");
    ASSERT_GE(levels.size(), 30u);

    std::map<std::string, int> uses;
    std::set<std::set<std::string>> answerSets;
    int previousSize = DifficultyCurve::k_smallestGrid;
    int run = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const PlannedLevel& level = levels[i];
        const int size = level.grid.Size;
        // The size before the first level is taken as the smallest one, so the climb has to start
        // there or one above.
        EXPECT_TRUE(size == previousSize || size == previousSize + 1) << "level " << i;
        run = size == previousSize ? run + 1 : 1;
        EXPECT_LE(run, DifficultyCurve::k_longestRun) << "level " << i;
        previousSize = size;
        // The profile is taken from the number of levels really planned, not from the number of
        // verses offered, since skipped verses shift every place in the climb.
        const LevelProfile profile = DifficultyCurve::At(i, levels.size());
        EXPECT_TRUE(DifficultyCurve::Fits(profile, level.grid));
        EXPECT_GE(DifficultyCurve::Density(level.grid), DifficultyCurve::k_minDensity);
        const auto& words = level.question.normalizedWords;
        EXPECT_GE(words.size(), profile.Words(size).fewest) << "level " << i;
        EXPECT_LE(words.size(), profile.Words(size).most) << "level " << i;
        // Compared as sets, so two levels with the same answers in another order count as the
        // same.
        EXPECT_TRUE(answerSets.insert({words.begin(), words.end()}).second) << "level " << i;
        // The made-up words are filled up with E and none ends in ETH, so only the verse with
        // abideth, endureth and liveth puts this to the test.
        EXPECT_LE(std::count_if(words.begin(), words.end(),
                                [](const std::string& w) { return w.ends_with("ETH"); }),
                  1)
            << "level " << i;
        for (size_t a = 0; a < words.size(); ++a) {
            ++uses[words[a]];
            for (size_t b = a + 1; b < words.size(); ++b)
                EXPECT_FALSE(WordRules::SameStem(words[a], words[b])) << words[a] << words[b];
        }
        // The last offer is the one with chosen answers: if it becomes a level, its words must be
        // exactly those, with none added or left out.
        if (level.verse == offers.size() - 1) {
            EXPECT_EQ(words, chosen);
        }
    }
    for (const auto& [word, count] : uses)
        EXPECT_LE(count, WordRules::k_maxUsesPerCategory) << word;
    // The climb's top is its last few levels, each with a longer passage's words.
    for (size_t i = levels.size() - DifficultyCurve::k_levelsAtLargestGrid; i < levels.size();
         ++i) {
        EXPECT_EQ(levels[i].grid.Size, DifficultyCurve::k_largestGrid) << "level " << i;
        EXPECT_GE(levels[i].question.normalizedWords.size(), 8u) << "level " << i;
    }
    // The poorest verses come first, the richest last.
    EXPECT_LT(levels.front().verse, 10u);
    // Verses 0 to 9 have three or four made-up words of four letters, verses 30 to 39 nine or ten
    // of six or seven.
    EXPECT_GE(levels.back().verse, 30u);
}
