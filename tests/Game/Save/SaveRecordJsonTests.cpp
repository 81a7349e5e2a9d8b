#include "Game/Save/AppSaveData.h"
#include "Game/Save/GameProgressSaveData.h"

#include "Tessivar/Utils/JsonExtensions.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Halvane::Quillory;
using Tessivar::Utils::JsonExtensions;
using Strings = std::vector<std::string>;

TEST(SaveRecordJsonTest, ANewAppRecordIsWrittenWithEveryMemberAtItsDefault) {
    AppSaveData app("app_data");
    EXPECT_TRUE(std::regex_match(app.Username, std::regex("Player[1-9][0-9]{5}"))) << app.Username;

    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(app, json));
    EXPECT_EQ(json, "{\"Coin\":150,\"Score\":0,\"SelectedBackgroundId\":\"bg_def\","
                    "\"OwnedBackgroundIds\":{\"items\":[\"bg_def\"]},\"MusicOn\":true,"
                    "\"SoundOn\":true,\"Username\":\"" +
                        app.Username +
                        "\",\"TranslationCode\":\"en-niv\",\"SelectedMusicId\":null,"
                        "\"LastCategoryPlayedId\":\"none\",\"SessionCount\":0,"
                        "\"TotalSolvedCount\":0,\"SaveFileID\":\"app_data\"}");
}

TEST(SaveRecordJsonTest, AChangedAppRecordSurvivesTheRoundTrip) {
    AppSaveData app;
    app.Coin = 12;
    app.Score = 340;
    app.OwnedBackgroundIds.Add("bg_sea");
    app.MusicOn = false;
    app.SelectedMusicId = "Calm Morning";
    app.TotalSolvedCount = 9;
    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(app, json));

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
}

TEST(SaveRecordJsonTest, MembersMissingFromOlderRecordsKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    AppSaveData read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(
        R"({"Coin":75,"Score":20,"Username":"Ann","Retired":true,"SaveFileID":"app_data"})", read));
    EXPECT_EQ(read.Coin, 75);
    EXPECT_EQ(read.Username, "Ann");
    EXPECT_EQ(read.TotalSolvedCount, 0);
    EXPECT_EQ(read.LastCategoryPlayedId, "none");
    EXPECT_EQ(read.OwnedBackgroundIds.List(), Strings{"bg_def"});
    EXPECT_FALSE(read.SelectedMusicId.has_value());
}

TEST(SaveRecordJsonTest, ConstructorParametersAreMatchedWithoutRegardToCase) {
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

TEST(SaveRecordJsonTest, AStoredSetIsRebuiltFromItsList) {
    struct Case {
        const char* json;
        Strings list;
    };
    const Case cases[] = {
        {R"({"items":["bg_def","bg_sea","bg_def"]})", {"bg_def", "bg_sea"}},
        {R"({"items":null})", {}},
        {R"({})", {}},
    };
    for (const auto& c : cases) {
        HashSetByList<std::string> set(Strings{"stale"});
        ASSERT_TRUE(JsonExtensions::TryParseJson(c.json, set)) << c.json;
        EXPECT_EQ(set.List(), c.list) << c.json;
        EXPECT_EQ(set.Items(), std::unordered_set<std::string>(c.list.begin(), c.list.end()));
        set.Add("bg_new");
        EXPECT_EQ(set.List().back(), "bg_new");
    }
}
