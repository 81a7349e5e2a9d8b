#include "CategoryPlanner.h"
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
        grid.Answers.emplace_back(3, index, Vector2Int{4, 4}, step);
        ++index;
    }
    return grid;
}

} // namespace

TEST(DifficultyCurveTest, LevelsGrowAndHardenStageByStage) {
    const size_t count = 36;
    int previousTarget = 0;
    int previousBackward = 0;
    for (size_t index = 0; index < count; ++index) {
        const LevelProfile profile = DifficultyCurve::At(index, count);
        EXPECT_GE(profile.targetGrid, previousTarget) << index;
        EXPECT_GE(profile.maxBackward, previousBackward) << index;
        EXPECT_EQ(profile.oneDiagonal, index < 5) << index;
        EXPECT_EQ(profile.maxBackward == 0, index < 10) << index;
        previousTarget = profile.targetGrid;
        previousBackward = profile.maxBackward;
    }
    EXPECT_EQ(DifficultyCurve::At(0, count).targetGrid, 6);
    EXPECT_EQ(DifficultyCurve::At(count - 1, count).targetGrid, 11);
}

TEST(DifficultyCurveTest, TellsWhetherTheWordsLieAsTheLevelAllows) {
    const Vector2Int right{0, 1}, down{1, 0}, left{0, -1}, up{-1, 0};
    const Vector2Int downRight{1, 1}, upRight{-1, 1}, downLeft{1, -1};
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
    third.Characters(0, 0) = third.Characters(1, 1) = third.Characters(2, 2) = u'A';
    EXPECT_DOUBLE_EQ(DifficultyCurve::Density(third), 1.0 / 3.0);
}

TEST(LevelBuilderTest, EveryOrientationKeepsEveryWordInPlace) {
    const std::vector<std::string> words{"GRACE", "HOPE", "JOY", "LOVE"};
    const auto grid = WordSearchGeneratorCore::Generate(6, words);
    ASSERT_TRUE(grid);
    std::set<std::vector<int>> steps;
    for (int orientation = 0; orientation < 8; ++orientation) {
        const LetterGrid oriented = LevelBuilder::Orient(*grid, orientation);
        ASSERT_TRUE(LevelValidator::ValidateGrid(oriented)) << orientation;
        std::vector<int> step;
        for (const AnswerPosition& answer : oriented.Answers) {
            EXPECT_EQ(ReadAnswer(oriented, answer), words[size_t(answer.WordIndex)]);
            step.push_back(answer.NormalizedDelta().x * 3 + answer.NormalizedDelta().y);
        }
        steps.insert(step);
    }
    EXPECT_EQ(steps.size(), 8u) << "the eight orientations differ";
}

TEST(LevelBuilderTest, FirstLevelsGetForwardWordsInTheWordsOwnOrder) {
    const std::vector<std::string> words{"LIGHT", "JOY", "GRACE", "PEACE"};
    const LevelProfile first = DifficultyCurve::At(0, 30);
    for (int round = 0; round < 5; ++round) {
        const auto grid = LevelBuilder::MakeGrid(words, 6, first);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->Size, 6);
        EXPECT_TRUE(DifficultyCurve::Fits(first, *grid));
        EXPECT_GE(DifficultyCurve::Density(*grid), DifficultyCurve::k_minDensity);
        ASSERT_EQ(grid->Answers.size(), words.size());
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(grid->Answers[i].WordIndex, int(i));
            EXPECT_EQ(ReadAnswer(*grid, grid->Answers[i]), words[i]);
        }
    }
    // Too few letters to fill a third of a 9 × 9 grid.
    EXPECT_FALSE(LevelBuilder::MakeGrid(words, 9, DifficultyCurve::At(20, 30)));
}

namespace {

AnswerWordPicker Picker() {
    return AnswerWordPicker(LetterNormalizer("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                            {"the", "and", "of", "his", "in", "is", "on", "we", "he", "our", "are",
                             "for", "was", "all", "who", "with", "into"},
                            WeakForms({"-eth"}));
}

} // namespace

TEST(CategoryPlannerTest, OrdersTheVersesAlongTheCurveAndKeepsTheCategorysWordRules) {
    const std::vector<std::string> texts{
        "The light shineth in darkness, and the darkness comprehended it not; the light is good.",
        "Walk in the light of the morning, children of light, and sing.",
        "The light of the glorious gospel shines on every nation under heaven.",
        "We are the light of the world; a lamp set on a hill cannot be hid from sight.",
        "Jesus wept.",
        "In him was life, and the life was the light of men, shining bright in every dark place.",
        "Arise, shine; for thy light is come, and the glory of the LORD is risen upon thee.",
        "Arise, shine; for thy light is come, and the glory of the LORD is risen upon thee.",
        "God is light and a lamp, and in him is no darkness at all, neither shadow nor turning.",
        "Your word is a lamp to my feet and a light for my path through the wilderness.",
        "The people that walked in darkness have seen a great lamp shining brightly.",
        "Praise him, sun and moon; praise him, all ye stars of light, singing together.",
    };
    const AnswerWordPicker picker = Picker();
    std::vector<VerseOffer> offers;
    for (const std::string& text : texts)
        offers.push_back({text, picker.Candidates(text), std::nullopt});
    offers[9].chosen = picker.Find(texts[9], {"lamp", "feet", "path", "word"});

    std::map<size_t, std::string> skipped;
    const auto levels = CategoryPlanner::Plan(
        offers, [&](size_t verse, const std::string& reason) { skipped[verse] = reason; });
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped.begin()->first, 4u);
    EXPECT_EQ(skipped.begin()->second, "fewer than 3 usable answer words");
    ASSERT_EQ(levels.size(), texts.size() - 1);

    std::map<std::string, int> uses;
    std::set<std::set<std::string>> answerSets;
    int previousSize = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const PlannedLevel& level = levels[i];
        EXPECT_GE(level.grid.Size, previousSize) << "level " << i;
        previousSize = level.grid.Size;
        EXPECT_TRUE(DifficultyCurve::Fits(DifficultyCurve::At(i, levels.size()), level.grid));
        EXPECT_GE(DifficultyCurve::Density(level.grid), DifficultyCurve::k_minDensity);
        const auto& words = level.question.normalizedWords;
        EXPECT_TRUE(answerSets.insert({words.begin(), words.end()}).second) << "level " << i;
        for (size_t a = 0; a < words.size(); ++a) {
            ++uses[words[a]];
            for (size_t b = a + 1; b < words.size(); ++b)
                EXPECT_FALSE(WordRules::SameStem(words[a], words[b])) << words[a] << words[b];
        }
        if (level.verse == 9) {
            EXPECT_EQ(words, (std::vector<std::string>{"WORD", "LAMP", "FEET", "PATH"}));
        }
    }
    // LIGHT stands in nine of the verses; LAMP, chosen for one of them, in three more.
    for (const auto& [word, count] : uses)
        EXPECT_LE(count, WordRules::k_maxUsesPerCategory) << word;
    EXPECT_GE(uses["LIGHT"], 1);
    EXPECT_EQ(uses["SHINETH"], 0) << "a weak form, and the verse has better words";
}
