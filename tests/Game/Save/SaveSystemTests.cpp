/*
 * Runs the save system on a real preference store, from record to stored entry and back. A record
 * becomes JSON, is encrypted, encoded as Base64 and put under the hash of its key. The app record
 * is one object shared in memory until UnloadApp, while progress is read from the store at each
 * call, so a test that wants to see what was written has to restart or unload first. The later
 * tests damage entries or feed in odd values, and check what is restored, what falls back to a
 * default and what is reported.
 */
#include "Game/Save/SaveSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/Hash128.h"
#include "Engine/Services/PreferenceStore.h"
#include "Game/Save/Base64.h"
#include "Support/ServiceTestFolder.h"
#include "Support/StoreFile.h"
#include "Tessivar/Utils/MyEncryption.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace Halvane::Quillory;
using Engine::LogLevel;
using Engine::PreferenceStore;
using Tessivar::Utils::MyEncryption;

namespace {

// A run of the game on a fresh preference store in a temporary folder.
struct SaveSystemTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::LogCapture log;

    // The app record is held outside the fixture and would otherwise pass from one test to the
    // next.
    SaveSystemTest() { SaveSystem::UnloadApp(); }
    ~SaveSystemTest() override { SaveSystem::UnloadApp(); }

    // What a later run finds: the store reopened from its file, nothing in memory.
    void Restart() {
        PreferenceStore::Reset();
        // Without this LoadApp would hand back the object still in memory, and the test would not
        // see what the file holds.
        SaveSystem::UnloadApp();
    }
    // A player's first run: no store, no last good copies.
    void FirstRun() {
        // The store is let go before the folder with its file is deleted.
        Restart();
        std::filesystem::remove_all(folder.Data());
    }
    static PreferenceStore& Store() { return PreferenceStore::Instance(); }
    // Builds an entry by the same steps as a save, but from JSON of the test's own, so that texts
    // a save would not write can be read. A failed ASSERT in here leaves this helper, not the test
    // that called it.
    static void StoreSealed(const std::string& key, const std::string& json) {
        std::vector<std::uint8_t> sealed;
        ASSERT_TRUE(MyEncryption::EncryptBytes(MyEncryption::StringToBytes(json), sealed));
        Store().SetString(SaveIO::EntryName(key), Base64::Encode(sealed));
    }
};

} // namespace

TEST_F(SaveSystemTest, TheAppRecordIsOneSharedObjectMadeNewWithoutWriting) {
    AppSaveData& first = SaveSystem::LoadApp();
    first.Coin = 90;
    AppSaveData& second = SaveSystem::LoadApp();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Coin, 90);
    EXPECT_EQ(second.SaveFileID, "app_data");
    EXPECT_FALSE(Store().HasKey(SaveIO::EntryName("app_data")));
}

TEST_F(SaveSystemTest, ASavedAppRecordIsThereInTheNextRun) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.SessionCount = 3;
    app.OwnedBackgroundIds.Add("bg_sea");
    SaveSystem::Save(app);
    const std::string name = app.Username;

    Restart();
    AppSaveData& read = SaveSystem::LoadApp();
    EXPECT_EQ(read.SessionCount, 3);
    // The name is random for a new record, so the same name means that the record was read and not
    // made again.
    EXPECT_EQ(read.Username, name);
    EXPECT_TRUE(read.OwnedBackgroundIds.Items().contains("bg_sea"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveSystemTest, EntriesAreNamedByTheHashOfTheLogicalKey) {
    EXPECT_EQ(SaveSystem::GameProgressKey("en-niv", "abc"), "game_progress+en-niv+abc");
    EXPECT_EQ(SaveIO::EntryName("app_data"), Engine::Hash128::Compute("app_data").ToString());
    const std::string name = SaveIO::EntryName("app_data");
    // 128 bits at four bits a digit give 32 digits.
    EXPECT_EQ(name.size(), 32u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
}

TEST_F(SaveSystemTest, ProgressIsReadAfreshOnEveryCallAndNewProgressIsNotWritten) {
    GameProgressSaveData fresh = SaveSystem::LoadGameProgress("en-niv", "abc");
    EXPECT_EQ(fresh.SolvedCount, 0);
    EXPECT_EQ(fresh.SaveFileID, "game_progress+en-niv+abc");
    EXPECT_EQ(fresh.TranslationCode, "en-niv");
    EXPECT_EQ(fresh.CategoryId, "abc");
    EXPECT_FALSE(Store().HasKey(SaveIO::EntryName("game_progress+en-niv+abc")));

    fresh.SolvedCount = 4;
    SaveSystem::Save(fresh);
    GameProgressSaveData a = SaveSystem::LoadGameProgress("en-niv", "abc");
    GameProgressSaveData b = SaveSystem::LoadGameProgress("en-niv", "abc");
    // This change is not saved and stays in its own copy: the other record keeps the 4 from the
    // store.
    a.SolvedCount = 9;
    EXPECT_EQ(b.SolvedCount, 4) << "two calls give independent records";
    EXPECT_EQ(SaveSystem::LoadGameProgress("en-kjv", "abc").SolvedCount, 0);
}

TEST_F(SaveSystemTest, AnOlderRecordReadsMissingFieldsAtTheirDefaults) {
    StoreSealed("app_data", R"({"Coin":75,"Score":20,"SaveFileID":"old name"})");
    AppSaveData& app = SaveSystem::LoadApp();
    EXPECT_EQ(app.Coin, 75);
    EXPECT_EQ(app.Score, 20);
    EXPECT_EQ(app.TotalSolvedCount, 0);
    EXPECT_EQ(app.SaveFileID, "app_data") << "a loaded record takes the key it was loaded under";
}

TEST_F(SaveSystemTest,
       AnUnreadableEntryWithoutALastGoodCopyGivesDefaultsAndIsReplacedAtTheNextSave) {
    std::vector<std::uint8_t> sealedNotJson;
    ASSERT_TRUE(MyEncryption::EncryptBytes(MyEncryption::StringToBytes("not json"), sealedNotJson));
    struct Case {
        const char* name;
        std::string value;
        int exceptionLogs;
    };
    // The cases fail at different steps. "%%%" is outside the Base64 alphabet and is refused
    // without an exception. The five bytes decode, but are no whole 16-byte cipher block, so
    // decrypting fails. The third value decrypts and then fails as JSON.
    const Case cases[] = {
        {"not Base64", "%%%", 0},
        {"not a cipher text", Base64::Encode({1, 2, 3, 4, 5}), 1},
        {"not JSON", Base64::Encode(sealedNotJson), 1},
        {"empty", "", 1}, // nothing to decrypt: the cipher names the missing argument
    };
    for (const auto& c : cases) {
        // The case before this one ended with a good save of 7 coins, which could otherwise be
        // restored in place of the default 150.
        FirstRun(); // no last good copy to take the record from
        log.Clear();
        Store().SetString(SaveIO::EntryName("app_data"), c.value);
        AppSaveData& app = SaveSystem::LoadApp();
        EXPECT_EQ(app.Coin, 150) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Exception), c.exceptionLogs) << c.name;

        EXPECT_EQ(log.Count(LogLevel::Warning, SaveIO::UnreadableEntryName("app_data")), 1)
            << c.name;

        app.Coin = 7;
        EXPECT_TRUE(SaveSystem::Save(app)) << c.name;
        Restart();
        EXPECT_EQ(SaveSystem::LoadApp().Coin, 7) << c.name;
        // What could not be read is still there, the newest of them, in case it can be mended.
        EXPECT_EQ(Store().GetString(SaveIO::UnreadableEntryName("app_data"), "none"), c.value)
            << c.name;
    }
}

TEST_F(SaveSystemTest, AnUnreadableRecordIsTakenFromTheNewestLastGoodCopyThatReads) {
    using Engine::SqlitePreferenceStore;
    const auto file =
        Engine::DeviceInfo::Instance().PersistentDataPath() / SqlitePreferenceStore::k_fileName;
    const std::string progressKey = SaveSystem::GameProgressKey("en-niv", "abc");
    // One run of the game: both records are changed and written in a single call, then the run
    // ends. The app record is changed in place, the progress in a copy.
    auto play = [&](int coins, int solved) {
        AppSaveData& app = SaveSystem::LoadApp();
        app.Coin = coins;
        GameProgressSaveData progress = SaveSystem::LoadGameProgress("en-niv", "abc");
        progress.SolvedCount = solved;
        ASSERT_TRUE(SaveSystem::SaveTogether(app, progress));
        Restart();
    };
    // The two runs save different numbers, 300 with 2 and 400 with 3, so a value read later tells
    // which run it came from.
    play(300, 2);
    Store(); // this start copies the store of 300
    play(400, 3);
    // The next start moves that copy on (".last-good.1") and copies the store of 400.
    const auto older = SqlitePreferenceStore::LastGoodCopy(file, 1);
    // Only the two values are spoiled. The database stays sound, so the store opens as usual and
    // the damage shows when a record is read.
    Store().SetString(SaveIO::EntryName("app_data"), "%%%");
    Store().SetString(SaveIO::EntryName(progressKey), "%%%");
    ASSERT_TRUE(Store().Save());
    Restart();
    // The newest copy is damaged as well, where SQLite does not see it.
    const auto newest = SqlitePreferenceStore::LastGoodCopy(file, 0);
    // The stored text of both records is changed inside the copy, which still opens as a database.
    // A copy therefore counts only once the record in it can be read: the one with 400 is passed
    // over, and the one with 300 is used.
    for (const std::string& key : {std::string("app_data"), progressKey})
        TestSupport::StoreFile::ChangeTextEverywhere(
            newest, TestSupport::StoreFile::Rows(newest).at(SaveIO::EntryName(key)));

    log.Clear();
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 300);
    EXPECT_EQ(SaveSystem::LoadGameProgress("en-niv", "abc").SolvedCount, 2);
    EXPECT_TRUE(Store().Status().restored) << "the player is to be told";
    // One warning for the app record and one for the progress, both naming the same older copy.
    EXPECT_EQ(log.Count(LogLevel::Warning, "taken from the last good copy " + older.string()), 2);
    EXPECT_EQ(Store().GetString(SaveIO::UnreadableEntryName("app_data")), "%%%") << "kept aside";

    // Written back at once: the next start reads them as they are.
    Restart();
    log.Clear();
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 300);
    EXPECT_EQ(SaveSystem::LoadGameProgress("en-niv", "abc").SolvedCount, 2);
    // This start had nothing to restore, so the player is not told a second time.
    EXPECT_FALSE(Store().Status().restored);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveSystemTest, NullTextAndNumbersOutOfRangeReadAsTheirDefaultsFieldByField) {
    struct Case {
        const char* json;
        int coin;
        const char* lastCategory;
    };
    // A number outside the range of an int gives the default and is not cut to fit: 4294967396 is
    // 2^32 + 100 and would wrap to 100, but 150 is expected. A negative number is in range, so -3
    // is raised to 0 and does not become 150.
    const Case cases[] = {
        {R"({"Coin":75,"Username":null,"LastCategoryPlayedId":null,"SelectedMusicId":null})", 75,
         "none"},
        {R"({"Coin":1e10,"LastCategoryPlayedId":"hope"})", 150, "hope"},
        {R"({"Coin":4294967396,"Score":20})", 150, "none"},
        {R"({"Coin":-3})", 0, "none"}, // a balance is never below zero
    };
    for (const Case& c : cases) {
        Restart();
        StoreSealed("app_data", c.json);
        AppSaveData& app = SaveSystem::LoadApp();
        EXPECT_EQ(app.Coin, c.coin) << c.json;
        EXPECT_EQ(app.LastCategoryPlayedId, c.lastCategory) << c.json;
        EXPECT_TRUE(app.Username.starts_with("Player")) << c.json;
        EXPECT_FALSE(Store().HasKey(SaveIO::UnreadableEntryName("app_data"))) << "it was read";
    }
}

TEST_F(SaveSystemTest, AProgressRecordTakesItsIdentityFromItsEntryAndKeepsItsCountInRange) {
    const std::string key = SaveSystem::GameProgressKey("en-niv", "abc");
    // The text names another translation, category and key than the entry it lies under. What the
    // caller asked for wins, and the count of -5 is raised to 0.
    StoreSealed(key, R"({"TranslationCode":"../../etc","CategoryId":"other","SolvedCount":-5,)"
                     R"("SaveFileID":"game_progress+x+y"})");
    GameProgressSaveData progress = SaveSystem::LoadGameProgress("en-niv", "abc");
    EXPECT_EQ(progress.TranslationCode, "en-niv");
    EXPECT_EQ(progress.CategoryId, "abc");
    EXPECT_EQ(progress.SaveFileID, key);
    EXPECT_EQ(progress.SolvedCount, 0);

    // Counting goes on from the corrected 0. Had the -5 been kept, the saved count would be -4.
    ++progress.SolvedCount;
    SaveSystem::Save(progress);
    EXPECT_EQ(SaveSystem::LoadGameProgress("en-niv", "abc").SolvedCount, 1);
}

TEST_F(SaveSystemTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    AppSaveData& app = SaveSystem::LoadApp();
    // The byte C3 opens a two-byte letter whose second byte is missing. JSON text has to be UTF-8,
    // so the stray byte is replaced, and the rest of the record is still saved.
    app.Username = "Ana\xC3"; // cut in the middle of a letter
    app.Coin = 42;
    EXPECT_TRUE(SaveSystem::Save(app));
    Restart();
    EXPECT_EQ(SaveSystem::LoadApp().Username, "Ana\uFFFD");
    EXPECT_EQ(SaveSystem::LoadApp().Coin, 42);
}

TEST_F(SaveSystemTest, ASaveThatTheStoreCannotMakeDurableIsReportedAsFailed) {
    // Setting values works as usual in memory and just the final Save fails, so the false has to
    // come back through SaveSystem::Save.
    struct FailingStore : Engine::SqlitePreferenceStore {
        FailingStore() : SqlitePreferenceStore(k_inMemory) {}
        bool Save() override { return false; }
    };
    PreferenceStore::Install(std::make_unique<FailingStore>());
    EXPECT_FALSE(SaveSystem::Save(SaveSystem::LoadApp()));
}

TEST_F(SaveSystemTest, TheOpensslCommandLineOpensAStoredRecord) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.Username = "Añil “quoted”";
    SaveSystem::Save(app);
    std::string expected;
    ASSERT_TRUE(Tessivar::Utils::JsonExtensions::TryToJson(app, expected));

    const auto stored = folder.Root() / "stored.txt";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the command reads it.
    std::ofstream(stored) << Store().GetString(SaveIO::EntryName("app_data"));
    // The entry is one long line of Base64, which is what -A tells openssl to expect. The key and
    // the start vector come from the build as hex digits.
    const std::string command = std::string("openssl enc -d -aes-128-cbc -base64 -A -K ") +
                                QUILLORY_AES_KEY_HEX + " -iv " + QUILLORY_AES_IV_HEX + " -in '" +
                                stored.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string opened;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        opened.append(buffer, n);
    // The output is read to its end first. The exit status then tells a failed command from one
    // that merely printed the wrong text.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(opened, expected);
}
