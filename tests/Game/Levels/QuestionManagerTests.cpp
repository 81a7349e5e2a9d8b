/*
 * Checks how encrypted question files are loaded, kept and rejected. Level and Sealed produce the
 * content a test puts into the store, and the manager is then asked for a translation and
 * category. It keeps a loaded list while the translation stays the same, and a failed load gives
 * null and is not kept. The log tells the kinds of failure apart, and the read count tells a kept
 * list from one loaded again.
 */
#include "Game/ManagerTestFixture.h"

#include "Game/Levels/QuestionManager.h"
#include "Game/Puzzle/WordSearchGenerator.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include "Engine/Core/Log.h"

using namespace Halvane::Quillory;
using ManagerTests::ManagerTest;

namespace {

// Makes a level that passes the manager's checks: three placeholders, three original answers and
// three normalized ones, with a grid generated from the normalized words.
LevelAsset Level(int index) {
    LevelInfo info;
    info.FormattedQuestion = "The {0} and the {1} saw a {2}.";
    info.AnswerWordListOrginal = {"cat", "dog", "bird"};
    info.AnswerWordListNormalized = {"CAT", "DOG", "BIRD"};
    info.CategoryId = "love";
    info.TranslationCode = "en-kjv";
    info.LevelIndex = index;
    // The grid has to be generated before info is moved away in the return statement, because it
    // needs the word list.
    auto grid = WordSearchGenerator::GenerateCore(0, info.AnswerWordListNormalized);
    return LevelAsset(std::move(info), std::move(*grid));
}

// Turns levels into JSON and encrypts the bytes, the form in which the manager expects a file.
std::string Sealed(const std::vector<LevelAsset>& levels) {
    std::string json;
    EXPECT_TRUE(Tessivar::Utils::JsonExtensions::TryToJson(levels, json));
    std::vector<std::uint8_t> sealed;
    EXPECT_TRUE(Tessivar::Utils::MyEncryption::EncryptBytes(
        Tessivar::Utils::MyEncryption::StringToBytes(json), sealed));
    return {sealed.begin(), sealed.end()};
}

// Has no extension, since read counts and log lines use the path this way; ".bytes" is added when
// a file is stored.
constexpr const char* k_loveKjv = "Questions/en-kjv/love_en-kjv";

} // namespace

using QuestionManagerTest = ManagerTest;

TEST_F(QuestionManagerTest, ServesTheSameListUntilTheTranslationChanges) {
    store.Put(std::string(k_loveKjv) + ".bytes", Sealed({Level(0), Level(1)}));
    store.Put("Questions/en-web/love_en-web.bytes", Sealed({Level(0)}));

    const auto first = QuestionManager::GetQuestions("en-kjv", "love");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    // Comparing with a freshly built level shows that its information survives the way through
    // JSON and encryption unchanged.
    EXPECT_EQ((*first)[1].LevelInfo, Level(1).LevelInfo);
    EXPECT_EQ(QuestionManager::GetQuestions("en-kjv", "love"), first);
    EXPECT_EQ(store.Reads(k_loveKjv), 1);

    // Loading another translation displaces the kept list, so the next request for en-kjv reads
    // its file a second time and gives a new list.
    ASSERT_NE(QuestionManager::GetQuestions("en-web", "love"), nullptr);
    const auto again = QuestionManager::GetQuestions("en-kjv", "love");
    EXPECT_EQ(store.Reads(k_loveKjv), 2);
    EXPECT_NE(again, first);
    // Translation codes compare exactly.
    QuestionManager::GetQuestions("EN-KJV", "love");
    // The upper-case code counted as another translation, so this request has to read the file a
    // third time.
    QuestionManager::GetQuestions("en-kjv", "love");
    EXPECT_EQ(store.Reads(k_loveKjv), 3);
}

TEST_F(QuestionManagerTest, AFailedFileGivesNoneAndIsTriedAgain) {
    // The empty string means that no file is stored at all; the others are plain text and sealed
    // data cut to 7 bytes.
    const std::string broken[] = {"", "not sealed at all", Sealed({}).substr(0, 7)};
    for (const std::string& content : broken) {
        QuestionManager::Clear();
        Engine::LogCapture log;
        if (!content.empty())
            store.Put(std::string(k_loveKjv) + ".bytes", content);
        EXPECT_EQ(QuestionManager::GetQuestions("en-kjv", "love"), nullptr);
        // There is no Clear between the two requests, so this one succeeds only because the
        // failure was not kept.
        store.Put(std::string(k_loveKjv) + ".bytes", Sealed({Level(0)}));
        const auto levels = QuestionManager::GetQuestions("en-kjv", "love");
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->size(), 1u);
        store.Remove(std::string(k_loveKjv) + ".bytes");
    }
}

TEST_F(QuestionManagerTest, TheLogSaysWhyAFileCannotBeRead) {
    using Tessivar::Utils::MyEncryption;
    std::vector<std::uint8_t> notUtf8;
    // The byte C3 opens a two-byte UTF-8 sequence, but "(" cannot continue it. Eight characters
    // come before it, hence byte 8 when counting from 0.
    MyEncryption::EncryptBytes(MyEncryption::StringToBytes("[{\"x\": \"\xC3(\"}]"), notUtf8);
    // The last content is one byte over the limit of 16 * 1024 * 1024 = 16777216. It is not
    // encrypted either, yet the size is the reason given.
    const struct {
        std::string content;
        std::string why;
    } cases[] = {
        {"[{\"level_info\": {}}]", "not encrypted"},
        {Sealed({Level(0), Level(1)}).substr(0, 40), "truncated at byte 40"},
        {std::string(notUtf8.begin(), notUtf8.end()), "invalid UTF-8 at byte 8"},
        {std::string(MyEncryption::k_maxSealedBytes + 1, 'x'), "larger than 16777216 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QuestionManager::Clear();
        store.Put(std::string(k_loveKjv) + ".bytes", c.content);
        Engine::LogCapture log;
        EXPECT_EQ(QuestionManager::GetQuestions("en-kjv", "love"), nullptr);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                            std::string(k_loveKjv) + " cannot be read: " + c.why),
                  1);
    }
}

// The file decrypts and holds valid JSON, but an object where a list is expected, so the failure
// is logged as an exception.
TEST_F(QuestionManagerTest, AFileThatIsNoLevelListGivesNone) {
    std::vector<std::uint8_t> sealed;
    Tessivar::Utils::MyEncryption::EncryptBytes(
        Tessivar::Utils::MyEncryption::StringToBytes("{\"level_info\": 3}"), sealed);
    store.Put(std::string(k_loveKjv) + ".bytes", std::string(sealed.begin(), sealed.end()));
    Engine::LogCapture log;
    EXPECT_EQ(QuestionManager::GetQuestions("en-kjv", "love"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
}

TEST_F(QuestionManagerTest, LeavesOutLevelsThatWouldBreakTheBoardWithALogLine) {
    LevelAsset broken = Level(1);
    // Leaves two normalized answers for three placeholders, so the lists no longer agree.
    broken.LevelInfo.AnswerWordListNormalized.pop_back();
    store.Put(std::string(k_loveKjv) + ".bytes", Sealed({Level(0), broken, Level(2)}));

    Engine::LogCapture log;
    const auto levels = QuestionManager::GetQuestions("en-kjv", "love");
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->size(), 2u);
    // The remaining levels keep their order and their own indices, 0 and 2, with no renumbering to
    // close the gap.
    EXPECT_EQ((*levels)[0].LevelInfo.LevelIndex, 0);
    EXPECT_EQ((*levels)[1].LevelInfo.LevelIndex, 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}
