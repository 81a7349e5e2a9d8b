// Every level the game ships, filled as a load fills it a few hundred times: no answer can ever
// be traced twice.
#include "Game/Gameplay/LevelGridFill.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/ResourceStore.h"
#include "Game/Extensions/SystemRandom.h"
#include "Game/Localizations/Alphabet.h"
#include "Game/Managers/CategoryManager.h"
#include "Game/Managers/QuestionManager.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

TEST(ShippedLevelFillTests, NoFillOfAShippedLevelHoldsAnAnswerTwice) {
    constexpr int k_fillsPerLevel = 200;
    // Captures from before the first load, so that errors logged while reading levels count in the
    // check at the end, not just those from filling.
    Engine::LogCapture log;
    // The fills are random; a fixed seed makes a failing fill come back on the next run.
    SystemRandom::Seed(2024);
    const auto locales = Engine::Localization::ReadLocales(Engine::ResourceStore::Instance());
    int levels = 0;
    for (const Engine::Locale& locale : locales) {
        // The filler letters belong to the locale, so all its translations share one pool.
        const std::string pool = Alphabet::Of(locale).AlphabetText();
        ASSERT_FALSE(pool.empty()) << locale.Code();
        for (const Engine::LocaleRecord& translation : locale.Metadata("Translation"))
            for (const Category& category : CategoryManager::GetCategories()) {
                const auto list = QuestionManager::GetQuestions(
                    translation.Field("translationCode"), category.Id());
                // Stops here if a category has no list for the translation, since the loop below
                // dereferences it.
                ASSERT_TRUE(list) << translation.Field("translationCode") << " " << category.Id();
                for (const LevelAsset& level : *list) {
                    ++levels;
                    for (int i = 0; i < k_fillsPerLevel; ++i) {
                        const LetterGrid filled = LevelGridFill::Fill(level, pool);
                        // An empty result means no answer can be traced a second time; otherwise
                        // the returned text appears in the failure message beside the level's
                        // translation, category and index.
                        const std::string extra = LevelGridFill::FindExtraCopy(
                            filled, level.LevelInfo.AnswerWordListNormalized);
                        ASSERT_EQ(extra, "")
                            << level.LevelInfo.TranslationCode << " " << level.LevelInfo.CategoryId
                            << " " << level.LevelInfo.LevelIndex;
                    }
                }
            }
    }
    // Without this count the test would pass even if the loops found no level at all.
    EXPECT_GT(levels, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    QuestionManager::Clear();
    CategoryManager::Clear();
}
