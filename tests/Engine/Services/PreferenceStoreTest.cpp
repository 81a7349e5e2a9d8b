#include "Engine/Services/PreferenceStore.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"

#include "Engine/Core/Log.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::SqlitePreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    ServiceTests::ServiceTestFolder folder;
    std::filesystem::path File() const { return folder.Root() / "preferences.sqlite"; }
};

TEST_F(PreferenceStoreTest, KeepsTextAndIntegersByKey) {
    SqlitePreferenceStore store(SqlitePreferenceStore::k_inMemory);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name", "nobody"), "nobody");
    EXPECT_EQ(store.GetInt("coins", 7), 7);

    store.SetString("name", std::string("Player\0 123", 11));
    store.SetInt("coins", -150);
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name"), std::string("Player\0 123", 11));
    EXPECT_EQ(store.GetInt("coins"), -150);
    // A key holds one kind: asking for the other one gives the fallback.
    EXPECT_EQ(store.GetInt("name", 3), 3);
    EXPECT_EQ(store.GetString("coins", "none"), "none");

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
    SqlitePreferenceStore reopened(File());
    EXPECT_FALSE(reopened.HasKey("kept"));
    EXPECT_EQ(reopened.GetString("after"), "clear");
}

TEST_F(PreferenceStoreTest, PendingChangesAreSavedWhenTheStoreCloses) {
    { SqlitePreferenceStore(File()).SetString("late", "still saved"); }
    EXPECT_EQ(SqlitePreferenceStore(File()).GetString("late"), "still saved");
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::ofstream(File()) << std::string(4096, 'x');
    Engine::LogCapture log;
    {
        SqlitePreferenceStore store(File());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "damaged"), 1);
        EXPECT_FALSE(store.HasKey("x"));
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SqlitePreferenceStore(File()).GetInt("fresh"), 1);
    auto aside = File();
    aside += ".corrupt";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(PreferenceStoreTest, DefaultStoreLivesInThePersistentDataFolder) {
    Engine::PreferenceStore::Instance().SetString("k", "v");
    ASSERT_TRUE(Engine::PreferenceStore::Instance().Save());
    EXPECT_TRUE(std::filesystem::exists(folder.Data() / "quillory" / "preferences.sqlite"));
}

// A value written by round r of the writer: its key, the round, and a body of the round's length
// that a torn write would break.
std::string ValueOf(int key, int round) {
    std::string head = "k" + std::to_string(key) + ":r" + std::to_string(round) + ":";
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
    return value == ValueOf(key, round) ? round : -1;
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesEveryKeyWholeAndNoSaveIsLost) {
    constexpr int k_keys = 8;
    constexpr int k_kills = 60;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    std::vector<int> lastSeen(k_keys, -1);

    for (int attempt = 0; attempt < k_kills; ++attempt) {
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Continue from what the store holds, one save per round, until killed.
            SqlitePreferenceStore store(File());
            int round = store.GetInt("round", 0);
            for (;;) {
                ++round;
                for (int key = 0; key < k_keys; ++key)
                    store.SetString("key" + std::to_string(key), ValueOf(key, round));
                store.SetInt("round", round);
                store.Save();
            }
        }
        usleep(useconds_t(delayMicroseconds(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqlitePreferenceStore store(File());
        int round = store.GetInt("round", 0);
        for (int key = 0; key < k_keys; ++key) {
            std::string name = "key" + std::to_string(key);
            if (!store.HasKey(name)) {
                EXPECT_EQ(lastSeen[key], -1) << name << " vanished after kill " << attempt;
                continue;
            }
            int stored = RoundOf(key, store.GetString(name));
            ASSERT_GE(stored, 0) << name << " is not a whole value after kill " << attempt;
            EXPECT_EQ(stored, round) << "one save writes every key together";
            EXPECT_GE(stored, lastSeen[key]) << name << " lost a completed save";
            lastSeen[key] = stored;
        }
    }
    EXPECT_GT(lastSeen[0], 0) << "the writer never completed a save";
}

} // namespace
