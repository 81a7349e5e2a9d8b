/*
 * Checks how the category reader turns lines of id, tab and required score into a list, and how it
 * treats a bad or absent list. The fixture's memory store supplies the files and counts the reads,
 * which is what shows the caching.
 */
#include "ManagerTestFixture.h"

#include "Game/Managers/CategoryManager.h"

#include "Engine/Render/Texture.h"

using Halvane::Quillory::CategoryManager;
using ManagerTests::ManagerTest;

namespace {

std::string TinyPng() {
    const auto dot = Engine::Texture::Create(1, 1);
    dot->Pixels()[0] = 0xFFFF0000;
    const auto png = dot->EncodePng();
    return {png->begin(), png->end()};
}

} // namespace

using CategoryManagerTest = ManagerTest;

TEST_F(CategoryManagerTest, ReadsEveryLineInOrderWithItsPictureAndKeepsTheList) {
    // The lines vary on purpose: spaces around the id and the number, a carriage return, a plus
    // sign and no final newline.
    store.Put("CategoryList.txt", " love \t0\nhope\t 150 \r\ngrace\t+2600");
    store.Put("Image Categories/hope.png", TinyPng());

    const auto& categories = CategoryManager::GetCategories();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].Id(), "love");
    EXPECT_EQ(categories[1].RequiredScore(), 150);
    EXPECT_EQ(categories[2].RequiredScore(), 2600);
    EXPECT_EQ(categories[0].Texture(), nullptr);
    ASSERT_NE(categories[1].Texture(), nullptr);
    EXPECT_EQ(categories[1].Texture()->Width(), 1);
    EXPECT_EQ(categories[1].Texture()->PixelAt(0, 0), 0xFFFF0000u);

    // The list is already cached, so the new file must not show: same address, still one read.
    store.Put("CategoryList.txt", "other\t1");
    EXPECT_EQ(&CategoryManager::GetCategories(), &categories);
    EXPECT_EQ(store.Reads("CategoryList"), 1);
}

TEST_F(CategoryManagerTest, AMalformedLineFailsAndKeepsTheCategoriesBeforeIt) {
    // A score is missing, is not a number, or is too large for a 32-bit int.
    const std::string malformed[] = {"love\t0\nhope", "love\t0\nhope\tmany",
                                     "love\t0\nhope\t9999999999"};
    for (const std::string& list : malformed) {
        // Without this the list kept from the round before would be returned and the new text not
        // read.
        CategoryManager::Clear();
        store.Put("CategoryList.txt", list);
        EXPECT_THROW(CategoryManager::GetCategories(), std::runtime_error) << list;
        const auto& kept = CategoryManager::GetCategories();
        ASSERT_EQ(kept.size(), 1u) << list;
        EXPECT_EQ(kept[0].Id(), "love");
    }
}

TEST_F(CategoryManagerTest, NoCategoryListMeansNoCategories) {
    EXPECT_TRUE(CategoryManager::GetCategories().empty());
}
