/*
 * Feeds category lists and a picture into the fixture's store and checks what the manager parses
 * from them. The first request reads the list and keeps the result, so later requests return the
 * same object until Clear is called.
 */
#include "Game/ManagerTestFixture.h"

#include "Game/Levels/CategoryManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"

using Halvane::Quillory::CategoryManager;
using ManagerTests::ManagerTest;

namespace {

std::string TinyPng() {
    // Encodes a real image, so the test can follow one known pixel through decoding.
    const auto dot = Engine::Texture::Create(1, 1);
    dot->Pixels()[0] = 0xFFFF0000;
    const auto png = dot->EncodePng();
    return {png->begin(), png->end()};
}

} // namespace

using CategoryManagerTest = ManagerTest;

TEST_F(CategoryManagerTest, ReadsEveryLineInOrderWithItsPictureAndKeepsTheList) {
    // Blanks and the carriage return around a field are trimmed and a plus sign is accepted, so
    // the last score reads as 2600.
    store.Put("CategoryList.txt", " love \t0\nhope\t 150 \r\ngrace\t+2600");
    // Only "hope" gets a picture; "love" shows that a category without one has a null texture.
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

    store.Put("CategoryList.txt", "other\t1");
    EXPECT_EQ(&CategoryManager::GetCategories(), &categories);
    EXPECT_EQ(store.Reads("CategoryList"), 1);
}

TEST_F(CategoryManagerTest, AMalformedLineIsLoggedAndSkipped) {
    struct Case {
        std::string list;
        int skipped;
    };
    // Each list must come down to love and faith. 9999999999 is beyond a 32-bit int, and in the
    // last case the no-break and ideographic spaces are trimmed like ordinary ones.
    const Case cases[] = {
        {"love\t0\nhope\nfaith\t5", 1},
        {"love\t0\nhope\tmany\nfaith\t5", 1},
        {"love\t0\nhope\t9999999999\nfaith\t5", 1},
        {"love\t0\n\nfaith\t5\n", 1},      // an empty line inside; a final break is no line
        {"love\t0\n\t7\nfaith\t5\r\n", 1}, // no id
        {"\u00A0love\u3000\t0\nfaith\t\u00A05\u00A0", 0},
    };
    for (const Case& c : cases) {
        // Otherwise the list kept from the previous case would be returned.
        CategoryManager::Clear();
        Engine::LogCapture log;
        store.Put("CategoryList.txt", c.list);
        const auto& categories = CategoryManager::GetCategories();
        ASSERT_EQ(categories.size(), 2u) << c.list;
        EXPECT_EQ(categories[0].Id(), "love") << c.list;
        EXPECT_EQ(categories[1].Id(), "faith") << c.list;
        EXPECT_EQ(categories[1].RequiredScore(), 5) << c.list;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is skipped"), c.skipped) << c.list;
        // A list with skipped lines is kept like any other.
        EXPECT_EQ(&CategoryManager::GetCategories(), &categories);
    }
}

TEST_F(CategoryManagerTest, NoCategoryListMeansNoCategories) {
    EXPECT_TRUE(CategoryManager::GetCategories().empty());
}
