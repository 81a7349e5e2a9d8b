/*
 * Checks a key-value preference store on SQLite from the caller's side: that values come back by
 * key and after reopening, and what survives when the file is damaged or the writing process is
 * killed. The damage tests share one path: write a store and close it, overwrite bytes or a page,
 * open the file again, then compare both the values and the counts in the log. The page to damage
 * is looked up by the marker inside a value, so the lookup has to come before the overwriting.
 * ValueOf and RoundOf serve the last test, where a forked process writes values that name their
 * own round and the parent checks them after each kill.
 */
#include "Engine/Services/PreferenceStore.h"
#include "PreferenceStoreFolder.h"

#include <csignal>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace PreferenceTests;

TEST_F(PreferenceStoreTest, KeepsTextAndIntegersByKey) {
    SqlitePreferenceStore store(SqlitePreferenceStore::k_inMemory);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name", "nobody"), "nobody");
    EXPECT_EQ(store.GetInt("coins", 7), 7);

    // The length is given because a plain literal would end at the zero byte, after 6 of the 11
    // characters. The space after the zero keeps the digits out of the octal escape.
    store.SetString("name", std::string("Player\0 123", 11));
    store.SetInt("coins", -150);
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name"), std::string("Player\0 123", 11));
    EXPECT_EQ(store.GetInt("coins"), -150);
    // A key holds one kind: asking for the other one gives the fallback.
    EXPECT_EQ(store.GetInt("name", 3), 3);
    EXPECT_EQ(store.GetString("coins", "none"), "none");

    // Setting the other kind under an existing key replaces the text, so the key never answers as
    // both.
    store.SetInt("name", 9);
    EXPECT_EQ(store.GetInt("name"), 9);
    store.DeleteKey("coins");
    EXPECT_FALSE(store.HasKey("coins"));
}

TEST_F(PreferenceStoreTest, SavedValuesAreThereWhenReopened) {
    {
        SqlitePreferenceStore store(File());
        store.SetString("kept", "one");
        store.SetString("dropped", "two");
        store.SetInt("count", 1);
        ASSERT_TRUE(store.Save());
        // These changes come after a completed save, so the second one has to remove a row and
        // alter another in the file, not just add rows.
        store.DeleteKey("dropped");
        store.SetInt("count", 2);
        ASSERT_TRUE(store.Save());
    }
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetString("kept"), "one");
    EXPECT_FALSE(store.HasKey("dropped"));
    EXPECT_EQ(store.GetInt("count"), 2);

    store.DeleteAll();
    store.SetString("after", "clear");
    ASSERT_TRUE(store.Save());
    // The first store is still open here, so this one sees only what Save has written and nothing
    // that closing might add.
    SqlitePreferenceStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("kept"));
    EXPECT_EQ(reopened.GetString("after"), "clear");
}

TEST_F(PreferenceStoreTest, PendingChangesAreSavedWhenTheStoreCloses) {
    { SqlitePreferenceStore(File()).SetString("late", "still saved"); }
    // The writing store was a temporary, destroyed at the end of its statement without a call to
    // Save. Only its closing can have written the value.
    EXPECT_EQ(SqlitePreferenceStore(File()).GetString("late"), "still saved");
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::ofstream(File()) << std::string(4096, 'x');
    {
        SqlitePreferenceStore store(File());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "damaged"), 1);
        EXPECT_FALSE(store.HasKey("x"));
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SqlitePreferenceStore(File()).GetInt("fresh"), 1);
    auto aside = File();
    // Appending with += extends the file name itself, where / would name an entry inside a folder.
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(PreferenceStoreTest, DefaultStoreLivesInThePersistentDataFolder) {
    Engine::PreferenceStore::Instance().SetString("k", "v");
    ASSERT_TRUE(Engine::PreferenceStore::Instance().Save());
    EXPECT_TRUE(std::filesystem::exists(folder.Data() / "quillory" / "preferences.sqlite"));
}

TEST_F(PreferenceStoreTest, AZeroedIndexPageIsFoundAtOpenAndSavingWorksAgain) {
    WriteStore({"app", "progress", "language"}, 100);
    // Makes sure that page 3 exists, so that the next line overwrites a page and does not lengthen
    // the file.
    ASSERT_GE(FileBytes().size(), 3 * k_pageSize);
    OverwritePage(3, '\0'); // the index of a small store
    {
        SqlitePreferenceStore store(File());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is damaged"), 1);
        EXPECT_EQ(store.GetString("progress"), MarkedValue("progress", 100));
        store.SetString("app", "changed");
        EXPECT_TRUE(store.Save());
    }
    // From here the log covers only the second opening, which must find nothing to report in the
    // repaired file.
    log.Clear();
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetString("app"), "changed");
    EXPECT_EQ(store.GetString("language"), MarkedValue("language", 100));
    // The message after << is evaluated only when the check fails, so the first entry is not asked
    // for while the list is empty.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
}

TEST_F(PreferenceStoreTest, DamageFoundByAWriteRebuildsTheFileFromTheValuesInMemory) {
    WriteStore({"app", "progress", "language"}, 100);
    SqlitePreferenceStore store(File());
    // This value is saved before the damage and not touched again. Finding it at the end shows
    // that the rebuilt file holds all values in memory, not only the change that was pending.
    store.SetString("language", "es");
    ASSERT_TRUE(store.Save());
    {
        // Another writer's commit makes the store read the file again at its next write, and
        // the index page is damaged on the disk meanwhile.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        // The checkpoint moves the log's pages into the main file and empties the log. Otherwise a
        // newer copy of the index page could be read from the log and the damage below would go
        // unseen.
        ASSERT_EQ(sqlite3_exec(other,
                               "INSERT INTO preferences VALUES ('late', 'x');"
                               "PRAGMA wal_checkpoint(TRUNCATE)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(other);
        OverwritePage(3, '\0');
    }
    store.SetString("app", "changed");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "found damaged while saving"), 1);
    EXPECT_TRUE(std::filesystem::exists(Beside(".corrupt")));

    SqlitePreferenceStore reopened(File());
    EXPECT_EQ(reopened.GetString("app"), "changed");
    EXPECT_EQ(reopened.GetString("language"), "es");
    EXPECT_EQ(reopened.GetString("progress"), MarkedValue("progress", 100));
}

TEST_F(PreferenceStoreTest, OneDamagedPageLosesOnlyTheRowsOnIt) {
    const std::vector<std::string> kept = {"app", "progress", "language"};
    std::vector<std::string> keys = kept;
    for (const std::string& key : FillerKeys(36))
        keys.push_back(key);
    constexpr std::size_t size = 2000;
    WriteStore(keys, size);
    ASSERT_GE(FileBytes().size() / k_pageSize, 22u);
    const std::size_t page = PageHolding("other20");
    // Collected while the markers can still be found. A value that only partly lies on the page
    // counts as lost too, since its row cannot be read whole.
    const std::set<std::string> lost = KeysOnPage(page, keys, size);
    for (const std::string& key : kept)
        ASSERT_FALSE(lost.contains(key)) << "the damaged page should hold only other rows";
    OverwritePage(page, '\xA5');

    SqlitePreferenceStore store(File());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is damaged"), 1);
    for (const std::string& key : keys) {
        if (lost.contains(key))
            EXPECT_FALSE(store.HasKey(key)) << key;
        else
            EXPECT_EQ(store.GetString(key), MarkedValue(key, size)) << key;
    }
    // The count must match exactly: of the 39 keys, a page that held parts of two would leave "37
    // entries read from it".
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        std::to_string(keys.size() - lost.size()) + " entries read from it"),
              1);
}

TEST_F(PreferenceStoreTest, WhatCannotBeAStoreIsMovedAsideWithoutOverwritingEarlierOnes) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"not a database", [&] { std::ofstream(File()) << std::string(4096, 'x'); }},
        {"a folder", [&] { std::filesystem::create_directories(File() / "inside"); }},
        {"a table of another shape", [&] { MakeDatabase("CREATE TABLE preferences (a, b, c)"); }},
        {"an index in the table's place",
         [&] { MakeDatabase("CREATE TABLE t (a); CREATE INDEX preferences ON t (a)"); }},
        // Headers damaged in ways SQLite does not call damage (found by fuzzing): a schema
        // format it does not know, and a write version that makes the file read-only.
        {"a newer schema format",
         [&] {
             // Ten characters are enough for the marker "<x>" and seven of filling. The size must
             // not be below the marker's length, or the subtraction in MarkedValue wraps around.
             WriteStore({"x"}, 10);
             // The schema format is a big-endian number of four bytes from offset 44, so this
             // changes its lowest byte.
             PatchByte(47, 9);
         }},
        {"a newer write version",
         [&] {
             WriteStore({"x"}, 10);
             PatchByte(18, 9);
         }},
    };
    std::vector<std::filesystem::path> asides;
    for (const Case& c : cases) {
        // Each case needs the path free: the previous round left a sound store there, on which
        // creating a folder or the table again would fail. The files moved aside stay, so that the
        // next one has to find a new name.
        std::filesystem::remove_all(File());
        // A copy left from the previous round could otherwise supply values to this one.
        std::filesystem::remove(Beside(SqlitePreferenceStore::k_lastGoodSuffix));
        c.damage();
        log.Clear();
        {
            SqlitePreferenceStore store(File());
            EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is damaged"), 1) << c.name;
            // A store that gave up on the file would still answer from memory, so falling back to
            // that is ruled out here and by the reopening below.
            EXPECT_EQ(log.Count(Engine::LogLevel::Error, "memory only"), 0) << c.name;
            store.SetString("progress", c.name);
            EXPECT_TRUE(store.Save()) << c.name;
        }
        EXPECT_EQ(SqlitePreferenceStore(File()).GetString("progress"), c.name)
            << "kept in a real file";
        // The first file gets no number and the second starts at 2: with one name in the list this
        // gives ".corrupt.2", and the sixth case ends at ".corrupt.6".
        asides.push_back(asides.empty() ? Beside(".corrupt")
                                        : Beside(".corrupt." + std::to_string(asides.size() + 1)));
        EXPECT_TRUE(std::filesystem::exists(asides.back())) << c.name;
    }
    // The earliest two are looked at last, after all later moves, to show that neither was
    // replaced and that the folder was moved as a folder.
    std::ifstream first(asides[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), std::string(4096, 'x'));
    EXPECT_TRUE(std::filesystem::is_directory(asides[1]));
}

TEST_F(PreferenceStoreTest, TheLastGoodCopyFillsInWhatADamagedFileLost) {
    std::vector<std::string> keys = {"app"};
    for (const std::string& key : FillerKeys(30))
        keys.push_back(key);
    constexpr std::size_t size = 2000;
    WriteStore(keys, size);
    {
        SqlitePreferenceStore store(File()); // a clean start: copied
        // Saved after the copy was made, so the value of this key tells whether it was read from
        // the damaged file or taken from the copy.
        store.SetString("app", "newer than the copy");
        ASSERT_TRUE(store.Save());
    }
    ASSERT_TRUE(std::filesystem::exists(Beside(SqlitePreferenceStore::k_lastGoodSuffix)));

    // One page lost: its rows come from the copy, the rest keep their newer values.
    const std::size_t page = PageHolding("other12");
    const std::set<std::string> lost = KeysOnPage(page, keys, size);
    ASSERT_FALSE(lost.empty());
    ASSERT_FALSE(lost.contains("app"));
    OverwritePage(page, '\xA5');
    log.Clear();
    {
        SqlitePreferenceStore store(File());
        EXPECT_EQ(store.GetString("app"), "newer than the copy");
        for (const std::string& key : keys) {
            if (key != "app") {
                EXPECT_EQ(store.GetString(key), MarkedValue(key, size)) << key;
            }
        }
        EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                            std::to_string(lost.size()) + " from the last good copy"),
                  1);
    }

    // Nothing readable: everything comes from the copy. The table's first page (page 2 of the
    // rebuilt file) is lost, or the whole file.
    const std::string allFromTheCopy =
        "0 entries read from it, " + std::to_string(keys.size()) + " from the last good copy";
    // Without this page no row of the table can be reached, although the pages behind it are
    // intact. All 31 keys, "app" and 30 others, must then come from the copy.
    OverwritePage(2, '\xA5');
    log.Clear();
    {
        SqlitePreferenceStore store(File());
        EXPECT_EQ(store.GetString("other3"), MarkedValue("other3", size));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, allFromTheCopy), 1);
    }
    std::ofstream(File(), std::ios::trunc) << std::string(8192, '\0');
    log.Clear();
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetString("other3"), MarkedValue("other3", size));
    // The same full count a second time shows that the openings of damaged files have not left the
    // copy with fewer entries.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, allFromTheCopy), 1);
}

// A value written by round r of the writer: its key, the round, and a body of the round's length
// that a torn write would break.
std::string ValueOf(int key, int round) {
    std::string head = "k" + std::to_string(key) + ":r" + std::to_string(round) + ":";
    // Length and letter both follow from the round: key 3 in round 100 gives "k3:r100:" and 515
    // times 'w', 523 characters in all. Neighbouring rounds differ in both, so a mixture of two
    // cannot pass for either.
    return head + std::string(512 + round % 97, char('a' + round % 26));
}

// Which round a stored value belongs to; -1 when it is not a whole value of any round.
int RoundOf(int key, const std::string& value) {
    std::string head = "k" + std::to_string(key) + ":r";
    if (!value.starts_with(head))
        return -1;
    std::size_t colon = value.find(':', head.size());
    if (colon == std::string::npos)
        return -1;
    int round = std::stoi(value.substr(head.size(), colon - head.size()));
    // Builds the whole value again from the round it claims, so a right beginning with a body cut
    // short or taken from another round still gives -1.
    return value == ValueOf(key, round) ? round : -1;
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesEveryKeyWholeAndNoSaveIsLost) {
    constexpr int k_keys = 8;
    constexpr int k_kills = 60;
    // A fixed seed repeats the same delays in each run, though where a kill lands still depends on
    // the machine.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    std::vector<int> lastSeen(k_keys, -1);

    for (int attempt = 0; attempt < k_kills; ++attempt) {
        // Every other writer is killed only after its first save, so that saves are completed
        // however slowly a loaded machine opens the store; the others die anywhere, the opening
        // included.
        const bool afterFirstSave = attempt % 2 == 1;
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        // No store is open in the parent at this point, since the one below closes at the end of
        // each pass. A SQLite connection must not be carried across a fork.
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Continue from what the store holds, one save per round, until killed.
            close(saved[0]);
            signal(SIGPIPE, SIG_IGN); // a parent that did not wait has closed its end
            SqlitePreferenceStore store(File());
            // Going on from the stored round keeps rounds rising from one writer to the next,
            // which the comparison with lastSeen relies on.
            int round = store.GetInt("round", 0);
            for (;;) {
                ++round;
                for (int key = 0; key < k_keys; ++key)
                    store.SetString("key" + std::to_string(key), ValueOf(key, round));
                store.SetInt("round", round);
                store.Save();
                if (saved[1] >= 0) {
                    [[maybe_unused]] auto written = write(saved[1], "s", 1);
                    close(saved[1]);
                    saved[1] = -1;
                }
            }
        }
        // With the parent's own write end closed, the read below returns 0 if the writer dies
        // early, where it would otherwise wait forever.
        close(saved[1]);
        char byte;
        if (afterFirstSave) {
            ASSERT_EQ(read(saved[0], &byte, 1), 1);
        }
        close(saved[0]);
        usleep(useconds_t(delayMicroseconds(random)));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone, so that its file locks are released before the
        // parent opens the store.
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqlitePreferenceStore store(File());
        int round = store.GetInt("round", 0);
        for (int key = 0; key < k_keys; ++key) {
            std::string name = "key" + std::to_string(key);
            // A key may be missing only as long as no earlier check has seen it, as when the first
            // writers die before saving.
            if (!store.HasKey(name)) {
                EXPECT_EQ(lastSeen[key], -1) << name << " vanished after kill " << attempt;
                continue;
            }
            int stored = RoundOf(key, store.GetString(name));
            ASSERT_GE(stored, 0) << name << " is not a whole value after kill " << attempt;
            // A kill during a save may leave the round before or the new one, but the same for all
            // eight keys and for "round". If the last check saw 41, this one may find 41 or later,
            // never a mix of 42 and 43.
            EXPECT_EQ(stored, round) << "one save writes every key together";
            EXPECT_GE(stored, lastSeen[key]) << name << " lost a completed save";
            lastSeen[key] = stored;
        }
    }
    EXPECT_GT(lastSeen[0], 0) << "the writer never completed a save";
}

} // namespace
