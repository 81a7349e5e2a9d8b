// Every level the game ships, filled as a load fills it sixty times: the fill never makes
// an answer traceable twice.
#include "Game/Puzzle/LevelGridFill.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/ResourceStore.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Puzzle/Alphabet.h"
#include "Tessivar/Utils/Utf16.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Halvane::Quillory;

// A copy that lies wholly in a level's own letters is the content's (the level is logged when it
// loads); the fill must add none beyond those.
int OwnCopies(const LetterGrid& grid, const std::string& word) {
    return LevelGridFill::CountCopies(grid, Tessivar::Utils::Utf16::FromUtf8(word));
}

TEST(ShippedLevelFillTests, NoFillOfAShippedLevelAddsASecondCopyOfAnAnswer) {
    constexpr int k_fillsPerLevel = 60;
    Engine::LogCapture log;
    SystemRandom::Seed(2024);
    const auto locales = Engine::Localization::ReadLocales(Engine::ResourceStore::Instance());
    int levels = 0, levelsWithOwnCopies = 0;
    for (const Engine::Locale& locale : locales) {
        const std::string pool = Alphabet::Of(locale).AlphabetText();
        ASSERT_FALSE(pool.empty()) << locale.Code();
        for (const Engine::LocaleRecord& translation : locale.Metadata("Translation"))
            for (const Category& category : CategoryManager::GetCategories()) {
                const auto list = QuestionManager::GetQuestions(
                    translation.Field("translationCode"), category.Id());
                ASSERT_TRUE(list) << translation.Field("translationCode") << " " << category.Id();
                for (const LevelAsset& level : *list) {
                    ++levels;
                    const auto& words = level.LevelInfo.AnswerWordListNormalized;
                    std::vector<int> allowed;
                    for (const std::string& word : words)
                        allowed.push_back(std::max(int(std::ranges::count(words, word)),
                                                   OwnCopies(level.LetterGrid, word)));
                    levelsWithOwnCopies +=
                        !LevelGridFill::FindExtraCopy(level.LetterGrid, words).empty();
                    for (int i = 0; i < k_fillsPerLevel; ++i) {
                        const LetterGrid filled = LevelGridFill::Fill(level, pool);
                        for (std::size_t w = 0; w < words.size(); ++w)
                            ASSERT_EQ(OwnCopies(filled, words[w]), allowed[w])
                                << words[w] << " in " << level.LevelInfo.TranslationCode << " "
                                << level.LevelInfo.CategoryId << " " << level.LevelInfo.LevelIndex;
                    }
                }
            }
    }
    EXPECT_GT(levels, 0);
    // Only the levels whose own letters hold a copy are logged, once per fill.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), levelsWithOwnCopies * k_fillsPerLevel);
    QuestionManager::Clear();
    CategoryManager::Clear();
}
