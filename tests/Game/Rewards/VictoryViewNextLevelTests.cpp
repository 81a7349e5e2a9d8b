// Where Next leads after a level: on within its category, then to the next category of the
// list that has levels in the level's own translation, if the score opens it; home otherwise.
#include "Game/Rewards/VictoryView.h"

#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/MemoryResourceStore.h"
#include "Game/Puzzle/WordSearchGenerator.h"
#include "Game/Save/SaveSystem.h"
#include "Support/ServiceTestFolder.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Halvane::Quillory;

namespace {

LevelAsset Level(const std::string& translation, const std::string& category, int index) {
    LevelInfo info;
    info.FormattedQuestion = "The {0} and the {1} saw a {2}.";
    info.AnswerWordListOrginal = {"cat", "dog", "bird"};
    info.AnswerWordListNormalized = {"CAT", "DOG", "BIRD"};
    info.CategoryId = category;
    info.TranslationCode = translation;
    info.LevelIndex = index;
    info.ImageFileName = category + std::to_string(index);
    auto grid = WordSearchGenerator::GenerateCore(0, info.AnswerWordListNormalized);
    return LevelAsset(std::move(info), std::move(*grid));
}

class NextLevelTest : public ::testing::Test {
protected:
    NextLevelTest() {
        SaveSystem::UnloadApp();
        // a and b open from the start, c from 100 points, d from 0; b has no levels in en-kjv.
        store.Put("CategoryList.txt", "a\t0\nb\t0\nc\t100\nd\t0\n");
        Put("en-kjv", "a", 3);
        Put("en-kjv", "c", 2);
        Put("en-kjv", "d", 1);
        Put("en-web", "a", 2);
        Put("en-web", "b", 1);
    }
    ~NextLevelTest() override {
        SaveSystem::UnloadApp();
        CategoryManager::Clear();
        QuestionManager::Clear();
        ManagerTests::MemoryResourceStore::ResetStore();
    }
    void Put(const std::string& translation, const std::string& category, int count) {
        std::vector<LevelAsset> levels;
        for (int i = 0; i < count; ++i)
            levels.push_back(Level(translation, category, i));
        std::string json;
        ASSERT_TRUE(Tessivar::Utils::JsonExtensions::TryToJson(levels, json));
        std::vector<std::uint8_t> sealed;
        ASSERT_TRUE(Tessivar::Utils::MyEncryption::EncryptBytes(
            Tessivar::Utils::MyEncryption::StringToBytes(json), sealed));
        store.Put("Questions/" + translation + "/" + category + "_" + translation + ".bytes",
                  std::string(sealed.begin(), sealed.end()));
    }
    void Solved(const std::string& translation, const std::string& category, int count) {
        auto progress = SaveSystem::LoadGameProgress(translation, category);
        progress.SolvedCount = count;
        SaveSystem::Save(progress);
    }

    ServiceTests::ServiceTestFolder folder;
    ManagerTests::MemoryResourceStore& store = ManagerTests::MemoryResourceStore::Install();
};

TEST_F(NextLevelTest, GoesOnInTheCategoryThenToTheNextOpenCategoryWithLevelsElseHome) {
    struct Case {
        const char* name;
        LevelAsset played;
        int solved; // of the played level's category, in its translation
        int score;
        std::optional<std::pair<std::string, int>> next; // category and level, none: home
    };
    const Case cases[] = {
        {"within the category", Level("en-kjv", "a", 0), 1, 0, {{"a", 1}}},
        {"past b, which has no levels, c is still locked: home", Level("en-kjv", "a", 2), 3, 0,
         std::nullopt},
        {"past b to c once the score opens it", Level("en-kjv", "a", 2), 3, 100, {{"c", 0}}},
        {"after the last category comes the first", Level("en-kjv", "d", 0), 1, 0, {{"a", 0}}},
        {"never past the first unsolved level", Level("en-kjv", "a", 0), 0, 0, {{"a", 0}}},
        {"the level's own translation, where b has levels",
         Level("en-web", "a", 1),
         2,
         0,
         {{"b", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppSaveData& app = SaveSystem::LoadApp();
        app.Score = c.score;
        app.TranslationCode = "en-kjv"; // the saved translation plays no part
        Solved(c.played.LevelInfo.TranslationCode, c.played.LevelInfo.CategoryId, c.solved);
        const auto next = VictoryView::NextLevel(c.played.LevelInfo);
        ASSERT_EQ(next.has_value(), c.next.has_value());
        if (!next)
            continue;
        EXPECT_EQ(next->LevelInfo.CategoryId, c.next->first);
        EXPECT_EQ(next->LevelInfo.LevelIndex, c.next->second);
        EXPECT_EQ(next->LevelInfo.TranslationCode, c.played.LevelInfo.TranslationCode);
    }
}

TEST_F(NextLevelTest, TheOrderIsTheSharedListsAsTheLevelSelectionLeftIt) {
    // The level selection moved d to the front: after d's last level comes a again, after a's
    // last the category that follows a.
    ASSERT_TRUE(CategoryManager::MoveToFront("d"));
    EXPECT_FALSE(CategoryManager::MoveToFront("d")) << "already first";
    SaveSystem::LoadApp().Score = 100;
    Solved("en-kjv", "d", 1);
    Solved("en-kjv", "a", 3);
    EXPECT_EQ(VictoryView::NextLevel(Level("en-kjv", "d", 0).LevelInfo)->LevelInfo.CategoryId, "a");
    EXPECT_EQ(VictoryView::NextLevel(Level("en-kjv", "a", 2).LevelInfo)->LevelInfo.CategoryId, "c");
}

} // namespace
