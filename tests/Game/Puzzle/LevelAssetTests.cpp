/*
 * Checks the level record, which pairs the question's details with its letter grid, against the
 * JSON of a level file. Reading has to cope with members in another order, unknown or left out,
 * and with numbers that do not fit. Writing has one exact form, and reading that form back must
 * give an equal level.
 */
#include "Game/Puzzle/LevelAsset.h"

#include "Engine/Core/Log.h"
#include "GridText.h"
#include "Tessivar/Utils/JsonExtensions.h"

#include <gtest/gtest.h>

using GridText::GridOf;
using Halvane::Quillory::LevelAsset;
using Halvane::Quillory::LevelInfo;
using Halvane::Quillory::Vector2Int;
using Tessivar::Utils::JsonExtensions;

namespace {

// A level file as the content build writes it, with its members in another order, a member the
// game does not know and a level that leaves out optional values.
constexpr const char* k_levelFile = R"([
  {"letter_grid": {"size": 2, "answers": [
       {"length": 2, "normalized_delta": [0, 1], "start_position": [1, 0], "word_index": 0}],
     "characters": [["@", "@"], ["É", "L"]]},
   "level_info": {"score": 30, "level_index": 4, "image_file_name": "p7",
     "translation_code": "fr-lsg", "category_id": "c1", "author": "Jean 1:1",
     "answer_word_list_normalized": ["ÉL"], "answer_word_list_orginal": ["él"],
     "formatted_question": "Au commencement {0}", "editor_note": "ignored"}},
  {"level_info": {"formatted_question": "{0}", "answer_word_list_orginal": ["a"],
     "answer_word_list_normalized": ["A"]},
   "letter_grid": {"characters": [["A"]], "size": 1, "answers": [
       {"word_index": 0, "start_position": [0, 0], "normalized_delta": [1, 1], "length": 1}]}}
])";

} // namespace

TEST(LevelAssetTests, ImagePathNamesTranslationCategoryAndPicture) {
    LevelInfo info;
    info.TranslationCode = "en-niv";
    info.CategoryId = "c1";
    // The picture is named without folder or extension; the path adds both.
    info.ImageFileName = "p7";
    EXPECT_EQ(info.GetImageRelativePath(), "images/en-niv/c1/p7.jpg");
}

TEST(LevelAssetTests, ReadsALevelFile) {
    // Captures the log during the parse, so that the check below can show that the unknown
    // editor_note and the members left out of the second level cause no message.
    Engine::LogCapture log;
    std::vector<LevelAsset> levels;
    ASSERT_TRUE(JsonExtensions::TryParseJson(k_levelFile, levels));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_TRUE(log.Entries().empty());

    const LevelInfo& info = levels[0].LevelInfo;
    EXPECT_EQ(info.FormattedQuestion, "Au commencement {0}");
    EXPECT_EQ(info.AnswerWordListOrginal, std::vector<std::string>{"él"});
    EXPECT_EQ(info.AnswerWordListNormalized, std::vector<std::string>{"ÉL"});
    EXPECT_EQ(info.Author, "Jean 1:1");
    // This path is not in the file: it is put together from the translation_code, category_id and
    // image_file_name that were read.
    EXPECT_EQ(info.GetImageRelativePath(), "images/fr-lsg/c1/p7.jpg");
    EXPECT_EQ(info.LevelIndex, 4);
    EXPECT_EQ(info.Score, 30);
    EXPECT_EQ(levels[0].LetterGrid, [] {
        // The file's second row holds É and L, so É has to arrive as a single cell although it
        // takes two bytes in UTF-8.
        auto grid = GridOf({u"@@", u"ÉL"});
        // Row 1, column 0, then one step to the right: the two letters of ÉL.
        grid.Answers.emplace_back(2, 0, Vector2Int{1, 0}, Vector2Int{0, 1});
        return grid;
    }());

    // Members left out keep the values of a new record.
    EXPECT_EQ(levels[1].LevelInfo.Score, 0);
    EXPECT_EQ(levels[1].LevelInfo.Author, "");
    // With one letter the step (1, 1) is taken zero times, so the answer ends where it starts.
    EXPECT_EQ(levels[1].LetterGrid.Answers[0].LastPosition(), (Vector2Int{0, 0}));
}

// The image path and an answer's last position are worked out on demand and must not appear in the
// text. The comparison is on the whole string, so the names, their order and the lack of spaces
// all count.
TEST(LevelAssetTests, WritesTheFileFormWithoutDerivedValues) {
    LevelInfo info;
    info.FormattedQuestion = "{0} wept.";
    info.AnswerWordListOrginal = {"Jesus"};
    info.AnswerWordListNormalized = {"JESUS"};
    info.Author = "John 11:35";
    info.CategoryId = "c2";
    info.TranslationCode = "en-kjv";
    info.LevelIndex = 1;
    info.ImageFileName = "p1";
    info.Score = 10;
    auto grid = GridOf({u"JESUS", u"@@@@@", u"@@@@@", u"@@@@@", u"@@@@@"});
    grid.Answers.emplace_back(5, 0, Vector2Int{0, 0}, Vector2Int{0, 1});
    const LevelAsset level(info, grid);

    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(level, json));
    // The four rows below JESUS are all free and share this text.
    const std::string free = R"(["@","@","@","@","@"])";
    EXPECT_EQ(json,
              R"({"level_info":{"formatted_question":"{0} wept.",)"
              R"("answer_word_list_orginal":["Jesus"],"answer_word_list_normalized":["JESUS"],)"
              R"("author":"John 11:35","category_id":"c2","translation_code":"en-kjv",)"
              R"("level_index":1,"image_file_name":"p1","score":10},)"
              R"("letter_grid":{"characters":[["J","E","S","U","S"],)" +
                  free + "," + free + "," + free + "," + free +
                  R"(],"size":5,"answers":[{"word_index":0,"start_position":[0,0],)"
                  R"("normalized_delta":[0,1],"length":5}]}})");

    // Reading into a new record shows that the text alone carries all that equality compares.
    LevelAsset read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(json, read));
    EXPECT_EQ(read, level);
}

TEST(LevelAssetTests, ANumberTooLargeForItsFieldReadsAsTheFieldsDefault) {
    Engine::LogCapture log;
    std::vector<LevelAsset> levels;
    // 1e10 is above the largest 32-bit int, 2147483647, and -1e19 is below even the 64-bit range.
    // The parse still succeeds, and the level_index beside the bad score keeps its value.
    ASSERT_TRUE(JsonExtensions::TryParseJson(
        R"([{"level_info":{"score":1e10,"level_index":3},"letter_grid":{"size":-1e19}}])", levels));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].LevelInfo.Score, 0);
    EXPECT_EQ(levels[0].LevelInfo.LevelIndex, 3);
    EXPECT_EQ(levels[0].LetterGrid.Size, 0);
    // Two numbers were out of range, but one warning is expected for the whole text.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "out of range"), 1);
}
