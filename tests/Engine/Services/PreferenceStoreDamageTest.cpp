// What the preference store holds, and what is left on disk, after each damage a player's data
// folder can come to: the file lost or emptied, cut short, its header or a page overwritten, a
// changed value, the file and its copy both damaged, a read-only folder, a full disk. And the
// last good copies that make this possible: three of them, moving on once a day, never replaced
// by less without moving on.
#include "PreferenceStoreFolder.h"
#include "Support/StorageCondition.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

namespace {

using namespace PreferenceTests;
using Engine::PreferenceProblem;
using TestSupport::StorageCondition;

using Contents = std::map<std::string, std::string>;
// The rows of a store's file, read without the store (which would copy it).
using TestSupport::StoreFile::Rows;

class PreferenceDamageTest : public PreferenceStoreTest {
protected:
    static constexpr const char* k_newerApp = "<app> saved after the copy";

    // A player's folder after a few runs: the records and a few dozen other values written,
    // copied at the next start (".last-good"), and the app record saved once more since.
    void PlayerFolder() {
        keys = {"app", "progress", "language"};
        for (const std::string& key : FillerKeys(30))
            keys.push_back(key);
        {
            SqlitePreferenceStore store(File());
            for (const std::string& key : keys)
                store.SetString(key, copied[key] = Written(key));
            ASSERT_TRUE(store.Save());
        }
        {
            SqlitePreferenceStore store(File());
            store.SetString("app", k_newerApp);
            ASSERT_TRUE(store.Save());
        }
        saved = copied;
        saved["app"] = k_newerApp;
        ASSERT_EQ(Rows(Copy(0)), copied);
        log.Clear();
    }
    static std::string Written(const std::string& key) {
        return MarkedValue(key, key.starts_with("other") ? 2000 : 100);
    }

    // Every value is there, as last saved or as copied.
    void ExpectEveryValue(const Engine::PreferenceStore& store) const {
        for (const std::string& key : keys) {
            const std::string value = store.GetString(key);
            EXPECT_TRUE(value == saved.at(key) || value == copied.at(key)) << key;
        }
    }
    // Some last good copy still holds every value.
    void ExpectACopyHoldsEveryValue() const {
        bool held = false;
        for (int generation = 0; generation < SqlitePreferenceStore::k_lastGoodCopies;
             ++generation) {
            const Contents rows = Rows(Copy(generation));
            held = held || std::all_of(keys.begin(), keys.end(), [&](const std::string& key) {
                       return rows.contains(key) &&
                              (rows.at(key) == saved.at(key) || rows.at(key) == copied.at(key));
                   });
        }
        EXPECT_TRUE(held) << "no last good copy holds the progress any more";
    }

    std::vector<std::string> keys;
    Contents copied, saved;
};

struct FileDamage {
    const char* name;
    std::function<void(PreferenceDamageTest&)> damage;
    // The values can only come from the copy: the app record is as copied.
    bool allFromTheCopy;
    // The damaged file is kept aside for a person to look at.
    bool keptAside;
    // The copy is damaged too: it is whole again only after the next sound start.
    bool copyDamaged = false;
};

class PreferenceFileDamageTest : public PreferenceDamageTest,
                                 public ::testing::WithParamInterface<FileDamage> {};

TEST_P(PreferenceFileDamageTest, EveryValueIsKeptAndTheCopiesStillHoldThem) {
    PlayerFolder();
    GetParam().damage(*this);
    {
        SqlitePreferenceStore store(File());
        ExpectEveryValue(store);
        if (GetParam().allFromTheCopy) {
            EXPECT_EQ(store.GetString("app"), copied.at("app"));
        }
        EXPECT_TRUE(store.Status().restored);
        EXPECT_EQ(store.Status().problem, PreferenceProblem::None);
        store.SetString("after", "the damage");
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(std::filesystem::exists(Beside(".corrupt")), GetParam().keptAside);
    if (!GetParam().copyDamaged)
        ExpectACopyHoldsEveryValue();
    SqlitePreferenceStore reopened(File());
    ExpectEveryValue(reopened);
    EXPECT_EQ(reopened.GetString("after"), "the damage");
    EXPECT_FALSE(reopened.Status().restored) << "a sound file again";
    ExpectACopyHoldsEveryValue();
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PreferenceFileDamageTest,
    ::testing::Values(
        FileDamage{"Missing", [](auto& t) { std::filesystem::remove(t.File()); }, true, false},
        FileDamage{"Empty", [](auto& t) { std::filesystem::resize_file(t.File(), 0); }, true,
                   false},
        FileDamage{"Truncated",
                   [](auto& t) {
                       std::filesystem::resize_file(t.File(),
                                                    std::filesystem::file_size(t.File()) / 2);
                   },
                   false, true},
        FileDamage{"HeaderFlipped", [](auto& t) { t.PatchBytes(t.File(), 0, "SQLITE FORMAT 3"); },
                   true, true},
        FileDamage{"ZeroedPage",
                   [](auto& t) { t.OverwritePage(t.File(), t.PageHolding("other20"), '\0'); },
                   false, true},
        // Other rows are lost from each: each gives what the other lacks.
        FileDamage{"BothFilesDamaged",
                   [](auto& t) {
                       t.OverwritePage(t.File(), t.PageHolding("other5"), '\xA5');
                       t.OverwritePage(t.Copy(0), t.PageHolding("other25", t.Copy(0)), '\xA5');
                   },
                   false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceDamageTest, AValueThatNoLongerReadsIsTakenFromTheNewestCopyWhereItDoes) {
    PlayerFolder();
    // One character of the progress record changed on the disk: SQLite cannot see it.
    PatchBytes(File(), FileBytes().find("<progress>") + 20, "#");
    const std::string readable = copied.at("progress");
    auto reads = [&](std::string_view value) { return value == readable; };
    {
        SqlitePreferenceStore store(File());
        EXPECT_NE(store.GetString("progress"), readable);
        EXPECT_FALSE(store.Status().restored);
        EXPECT_FALSE(store.LastGoodString("progress", [](std::string_view) { return false; }));
        EXPECT_FALSE(store.LastGoodString("unknown", reads));
        const auto restored = store.LastGoodString("progress", reads);
        ASSERT_TRUE(restored);
        EXPECT_EQ(*restored, readable);
        EXPECT_TRUE(store.Status().restored);
        store.SetString("progress", *restored);
        ASSERT_TRUE(store.Save());
    }
    // The copy made at that start is made again with the readable value.
    EXPECT_EQ(Rows(Copy(0)).at("progress"), readable);
    EXPECT_EQ(SqlitePreferenceStore(File()).GetString("progress"), readable);
}

// The read-only folder and the full disk, made by mounts and by injected errors.
class PreferenceConditionTest : public TestSupport::ConditionTest<PreferenceDamageTest> {
protected:
    void Run(const std::function<void(StorageCondition&)>& body) {
        StorageCondition::Run(Kind(), Means(), folder.Root(), body);
    }
    PreferenceProblem Problem() const {
        return Kind() == StorageCondition::Kind::ReadOnly ? PreferenceProblem::ReadOnly
                                                          : PreferenceProblem::Full;
    }
    std::string Cause() const {
        return std::make_error_code(Kind() == StorageCondition::Kind::ReadOnly
                                        ? std::errc::read_only_file_system
                                        : std::errc::no_space_on_device)
            .message();
    }
};

TEST_P(PreferenceConditionTest, AStoreThatCannotBeWrittenIsReadAndSavedOnceItCanBe) {
    PlayerFolder();
    const std::string before = FileBytes();
    const std::string copyBefore = Bytes(Copy(0));
    Run([&](StorageCondition& condition) {
        SqlitePreferenceStore store(File());
        for (const std::string& key : keys)
            EXPECT_EQ(store.GetString(key), saved.at(key)) << key;
        EXPECT_EQ(store.Status().problem, Problem());
        EXPECT_EQ(store.Status().cause, Cause());
        EXPECT_FALSE(store.Status().restored);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Saving preferences failed: " + Cause()), 1);

        std::vector<PreferenceProblem> told;
        const auto listening = store.OnStatusChanged.Subscribe(
            [&](const Engine::PreferenceStatus& status) { told.push_back(status.problem); });
        store.SetString("app", "played on");
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.GetString("app"), "played on");
        EXPECT_TRUE(FileBytes() == before);
        EXPECT_TRUE(Bytes(Copy(0)) == copyBefore);
        EXPECT_FALSE(std::filesystem::exists(Copy(1)));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Saving preferences failed"), 1)
            << "said once";

        condition.Lift();
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(store.Status().problem, PreferenceProblem::None);
        EXPECT_EQ(told, std::vector<PreferenceProblem>{PreferenceProblem::None});
        SqlitePreferenceStore reopened(File());
        EXPECT_EQ(reopened.GetString("app"), "played on");
        EXPECT_EQ(reopened.GetString("language"), saved.at("language"));
    });
}

TEST_P(PreferenceConditionTest, ALostFileIsRestoredInMemoryAndWrittenOnceItCanBe) {
    PlayerFolder();
    std::filesystem::remove(File());
    Run([&](StorageCondition& condition) {
        {
            SqlitePreferenceStore store(File());
            for (const std::string& key : keys)
                EXPECT_EQ(store.GetString(key), copied.at(key)) << key;
            EXPECT_TRUE(store.Status().restored);
            EXPECT_EQ(store.Status().problem, Problem());
            EXPECT_EQ(store.Status().cause, Cause());
            store.SetString("app", "played on");
            EXPECT_FALSE(store.Save());
            EXPECT_EQ(Rows(Copy(0)), copied);
            condition.Lift();
        }
        SqlitePreferenceStore reopened(File());
        EXPECT_EQ(reopened.GetString("app"), "played on");
        EXPECT_EQ(reopened.GetString("language"), copied.at("language"));
    });
}

TEST_P(PreferenceConditionTest, ADamagedFileIsReplacedOnceItCanBe) {
    PlayerFolder();
    OverwritePage(PageHolding("other20"), '\0');
    Run([&](StorageCondition& condition) {
        SqlitePreferenceStore store(File());
        ExpectEveryValue(store);
        EXPECT_TRUE(store.Status().restored);
        EXPECT_EQ(store.Status().problem, Problem());
        store.SetString("after", "the damage");
        EXPECT_FALSE(store.Save());
        condition.Lift();
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(std::filesystem::exists(Beside(".corrupt")));
        SqlitePreferenceStore reopened(File());
        ExpectEveryValue(reopened);
        EXPECT_EQ(reopened.GetString("after"), "the damage");
    });
}

TEST_F(PreferenceDamageTest, AStoreACrashLeftWithItsLogIsReadWholeInAReadOnlyFolder) {
    if (!StorageCondition::MountsAvailable())
        GTEST_SKIP() << "no mount namespace: SQLite's own read-only open needs a real one";
    PlayerFolder();
    // The files as a killed game leaves them: the last save still in the write-ahead log.
    const std::vector<std::string> suffixes = {"", "-wal", "-shm"};
    std::vector<std::string> crashed;
    {
        SqlitePreferenceStore store(File());
        store.SetString("app", "saved just before the crash");
        ASSERT_TRUE(store.Save());
        for (const std::string& suffix : suffixes)
            crashed.push_back(Bytes(Beside(suffix)));
    }
    for (std::size_t i = 0; i < suffixes.size(); ++i)
        std::ofstream(Beside(suffixes[i]), std::ios::binary) << crashed[i];
    ASSERT_GT(std::filesystem::file_size(Beside("-wal")), 0u);

    StorageCondition::Run(StorageCondition::Kind::ReadOnly, StorageCondition::Means::Mount,
                          folder.Root(), [&](StorageCondition& condition) {
                              SqlitePreferenceStore store(File());
                              EXPECT_EQ(store.GetString("app"), "saved just before the crash");
                              EXPECT_EQ(store.Status().problem, PreferenceProblem::ReadOnly);
                              store.SetString("app", "played on");
                              EXPECT_FALSE(store.Save());
                              condition.Lift();
                              EXPECT_TRUE(store.Save());
                          });
    EXPECT_EQ(SqlitePreferenceStore(File()).GetString("app"), "played on");
}

// A disk that fills up while the game runs.
class PreferenceFillingDiskTest : public PreferenceConditionTest {};

TEST_P(PreferenceFillingDiskTest, ASaveThatFailsSaysWhy) {
    PlayerFolder();
    const std::string large(8192, 'x');
    Run([&](StorageCondition& condition) {
        condition.Lift();
        SqlitePreferenceStore store(File());
        ASSERT_EQ(store.Status().problem, PreferenceProblem::None);
        condition.Impose();
        store.SetString("app", large);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.Status().problem, PreferenceProblem::Full);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Saving preferences failed: " + Cause()), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "not an error"), 0);
        condition.Lift();
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(SqlitePreferenceStore(File()).GetString("app"), large);
    });
}

INSTANTIATE_TEST_SUITE_P(Conditions, PreferenceConditionTest, StorageCondition::EveryCondition(),
                         StorageCondition::TestName);
INSTANTIATE_TEST_SUITE_P(Conditions, PreferenceFillingDiskTest,
                         ::testing::Combine(::testing::Values(StorageCondition::Kind::Full),
                                            ::testing::Values(StorageCondition::Means::Mount,
                                                              StorageCondition::Means::Injection)),
                         StorageCondition::TestName);

// Each start of the game, with one save that tells which start it was.
class PreferenceCopiesTest : public PreferenceStoreTest {
protected:
    void Start(int run) {
        SqlitePreferenceStore store(File());
        store.SetInt("run", run);
        ASSERT_TRUE(store.Save());
    }
    std::string RunIn(int generation) const {
        const Contents rows = Rows(Copy(generation));
        return rows.contains("run") ? rows.at("run") : "none";
    }
    // As if the copies last moved on a day and an hour ago.
    void ADayLater() const {
        std::filesystem::last_write_time(Copy(1), std::filesystem::last_write_time(Copy(1)) -
                                                      std::chrono::hours(25));
    }
};

TEST_F(PreferenceCopiesTest, ThreeCopiesAreKeptAndMoveOnAtMostOnceADay) {
    Start(1);
    Start(2); // copies the file of run 1
    EXPECT_EQ(RunIn(0), "1");
    EXPECT_FALSE(std::filesystem::exists(Copy(1)));
    Start(3); // the first copy moves on
    EXPECT_EQ(RunIn(0), "2");
    EXPECT_EQ(RunIn(1), "1");
    Start(4); // on the same day only the newest is replaced
    EXPECT_EQ(RunIn(0), "3");
    EXPECT_EQ(RunIn(1), "1");
    EXPECT_FALSE(std::filesystem::exists(Copy(2)));
    ADayLater();
    Start(5);
    EXPECT_EQ(RunIn(0), "4");
    EXPECT_EQ(RunIn(1), "3");
    EXPECT_EQ(RunIn(2), "1");
    ADayLater();
    Start(6); // the oldest is dropped
    EXPECT_EQ(RunIn(0), "5");
    EXPECT_EQ(RunIn(1), "4");
    EXPECT_EQ(RunIn(2), "3");
    EXPECT_FALSE(std::filesystem::exists(Beside(".last-good.3")));
}

TEST_F(PreferenceCopiesTest, ACopyIsNotReplacedByAStoreWithLessWithoutMovingOn) {
    Start(1);
    const std::string fewerSaves = FileBytes();
    Start(2);
    Start(3); // the copies moved on today
    {
        SqlitePreferenceStore store(File());
        store.SetString("progress", "levels solved");
        ASSERT_TRUE(store.Save());
    }
    Start(4); // copies the progress
    ASSERT_EQ(Rows(Copy(0)).count("progress"), 1u);
    ASSERT_EQ(Rows(Copy(1)).count("progress"), 0u);

    // An older file in the store's place (fewer saves, one value less).
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << fewerSaves;
    SqlitePreferenceStore{File()};
    EXPECT_EQ(Rows(Copy(0)).count("progress"), 0u);
    EXPECT_EQ(Rows(Copy(1)).at("progress"), "levels solved");

    // The same values, but fewer saves behind them.
    const std::string olderFile = FileBytes();
    Start(5);
    Start(6); // copies run 5
    ASSERT_EQ(Rows(Copy(0)).at("run"), "5");
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << olderFile;
    SqlitePreferenceStore{File()};
    EXPECT_EQ(Rows(Copy(1)).at("run"), "5");
}

} // namespace
