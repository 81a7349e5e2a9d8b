/*
 * Turns save records into JSON text and reads them back, with no store or encryption in between.
 * The fixture clears GameConfig around each test, so a new record shows its built-in defaults
 * unless the test writes a GameConfig.json first. From the exact text of a new record the tests go
 * on to a round trip, to texts with missing, unknown or differently cased names, and to the set
 * that is stored as a list and rebuilt from it.
 */
#include "Game/Save/AppSaveData.h"
#include "Game/Save/GameProgressSaveData.h"

#include "Game/Common/GameConfig.h"
#include "Support/ServiceTestFolder.h"
#include "Tessivar/Utils/JsonExtensions.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;
using Tessivar::Utils::JsonExtensions;
using Strings = std::vector<std::string>;

namespace {
// Records on an empty asset folder: no configuration is shipped.
struct SaveRecordJsonTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    // GameConfig is reached through static calls, so a configuration read in one test could still
    // be there in the next. Clearing on both sides keeps the start coin of 200 below out of the
    // other tests.
    SaveRecordJsonTest() { GameConfig::Clear(); }
    ~SaveRecordJsonTest() override { GameConfig::Clear(); }
};
} // namespace

TEST_F(SaveRecordJsonTest, ANewAppRecordIsWrittenWithEveryMemberAtItsDefault) {
    AppSaveData app("app_data");
    // "Player" and a number from 100000 to 999998.
    ASSERT_TRUE(app.Username.starts_with("Player")) << app.Username;
    // The digits start at index 6, after "Player". stoi stops at the first character that is no
    // digit, so the size of 12 (six letters and six digits) is what rules out text after the
    // number.
    const int number = std::stoi(app.Username.substr(6));
    EXPECT_EQ(app.Username.size(), 12u) << app.Username;
    EXPECT_TRUE(number >= 100000 && number <= 999998) << app.Username;

    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(app, json));
    // The whole text is compared, so the order of the members, the null for unset music and the
    // nested "items" are fixed as well. The name is random and is taken from the record.
    EXPECT_EQ(json, "{\"Coin\":150,\"Score\":0,\"SelectedBackgroundId\":\"bg_def\","
                    "\"OwnedBackgroundIds\":{\"items\":[\"bg_def\"]},\"MusicOn\":true,"
                    "\"SoundOn\":true,\"Username\":\"" +
                        app.Username +
                        "\",\"TranslationCode\":\"en-niv\",\"SelectedMusicId\":null,"
                        "\"LastCategoryPlayedId\":\"none\",\"SessionCount\":0,"
                        "\"TotalSolvedCount\":0,\"PendingRewardCoin\":0,"
                        "\"SafeWordColorsOn\":false,\"LargeLettersOn\":false,"
                        "\"ReducedMotionOn\":false,\"KeyboardFocusOn\":false,"
                        "\"SaveFileID\":\"app_data\"}");
}

TEST_F(SaveRecordJsonTest, ANewAppRecordStartsWithTheShippedStartCoin) {
    // The file has to be there before the record is made: the coin is set during construction,
    // here to 200 in place of 150.
    folder.WriteAsset("GameConfig.json", R"({"StartCoin": 200})");
    EXPECT_EQ(AppSaveData().Coin, 200);
}

TEST_F(SaveRecordJsonTest, AChangedAppRecordSurvivesTheRoundTrip) {
    AppSaveData app;
    app.Coin = 12;
    app.Score = 340;
    app.OwnedBackgroundIds.Add("bg_sea");
    app.MusicOn = false;
    app.SelectedMusicId = "Calm Morning";
    app.TotalSolvedCount = 9;
    app.SafeWordColorsOn = true;
    app.ReducedMotionOn = true;
    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(app, json));

    // This record starts with a random name of its own, so finding the name of the first one shows
    // that it came from the text.
    AppSaveData read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(json, read));
    EXPECT_EQ(read.Coin, 12);
    EXPECT_EQ(read.Score, 340);
    EXPECT_EQ(read.OwnedBackgroundIds.List(), (Strings{"bg_def", "bg_sea"}));
    EXPECT_TRUE(read.OwnedBackgroundIds.Items().contains("bg_sea"));
    EXPECT_FALSE(read.MusicOn);
    EXPECT_EQ(read.SelectedMusicId, "Calm Morning");
    EXPECT_EQ(read.Username, app.Username);
    EXPECT_EQ(read.TotalSolvedCount, 9);
    EXPECT_TRUE(read.SafeWordColorsOn);
    EXPECT_FALSE(read.LargeLettersOn);
    EXPECT_TRUE(read.ReducedMotionOn);
    EXPECT_FALSE(read.KeyboardFocusOn);
}

TEST_F(SaveRecordJsonTest,
       MembersMissingFromOlderRecordsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    AppSaveData read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(
        R"({"Coin":75,"Score":20,"Username":"Ann","Retired":true,"SaveFileID":"app_data"})", read));
    EXPECT_EQ(read.Coin, 75);
    EXPECT_EQ(read.Username, "Ann");
    EXPECT_EQ(read.TotalSolvedCount, 0);
    EXPECT_EQ(read.LastCategoryPlayedId, "none");
    EXPECT_EQ(read.OwnedBackgroundIds.List(), Strings{"bg_def"});
    EXPECT_FALSE(read.SelectedMusicId.has_value());
    EXPECT_FALSE(read.SafeWordColorsOn || read.LargeLettersOn || read.ReducedMotionOn ||
                 read.KeyboardFocusOn);
}

TEST_F(SaveRecordJsonTest, ConstructorParametersAreMatchedWithoutRegardToCase) {
    GameProgressSaveData read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(
        R"({"saveFileId":"k","translationcode":"en-kjv","CATEGORYID":"faith","solvedcount":4})",
        read));
    EXPECT_EQ(read.SaveFileID, "k");
    EXPECT_EQ(read.TranslationCode, "en-kjv");
    EXPECT_EQ(read.CategoryId, "faith");
    EXPECT_EQ(read.SolvedCount, 0) << "other members keep their exact names";

    ASSERT_TRUE(JsonExtensions::TryParseJson(
        R"({"translationcode":"x","TranslationCode":"en-web","SolvedCount":4})", read));
    EXPECT_EQ(read.TranslationCode, "en-web") << "an exact name wins";
    EXPECT_EQ(read.SolvedCount, 4);
}

TEST_F(SaveRecordJsonTest, AStoredSetIsRebuiltFromItsList) {
    struct Case {
        const char* json;
        Strings list;
    };
    // In the first case the second "bg_def" is dropped and the first keeps its place, which leaves
    // two entries.
    const Case cases[] = {
        {R"({"items":["bg_def","bg_sea","bg_def"]})", {"bg_def", "bg_sea"}},
        {R"({"items":null})", {}},
        {R"({})", {}},
    };
    for (const auto& c : cases) {
        // The set starts with an entry so that parsing has to replace the contents: "stale" must
        // be gone even where the list is null or missing.
        HashSetByList<std::string> set(Strings{"stale"});
        ASSERT_TRUE(JsonExtensions::TryParseJson(c.json, set)) << c.json;
        EXPECT_EQ(set.List(), c.list) << c.json;
        EXPECT_EQ(set.Items(), std::unordered_set<std::string>(c.list.begin(), c.list.end()));
        set.Add("bg_new");
        EXPECT_EQ(set.List().back(), "bg_new");
    }
}
