// A process that changes and saves the app record in a loop is killed, again and again, at
// random moments; every time, the record reads back whole and no completed save is lost.
#include "Game/Save/SaveSystem.h"

#include "Engine/Services/PreferenceStore.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Halvane::Quillory;

namespace {

// The child's loop: every save keeps Coin, Score and Username in step, so a record mixed from
// two saves (or half of one) shows. It tells the parent once it has saved in this run.
[[noreturn]] void SaveForever(int savedPipe) {
    Engine::PreferenceStore::Reset();
    SaveSystem::UnloadApp();
    AppSaveData& app = SaveSystem::LoadApp();
    bool told = false;
    for (;;) {
        ++app.Coin;
        app.Score = app.Coin;
        app.Username = "Player" + std::to_string(app.Coin);
        app.OwnedBackgroundIds.Add("bg_" + std::to_string(app.Coin % 40));
        SaveSystem::Save(app);
        if (!told) {
            told = write(savedPipe, "s", 1) == 1;
        }
    }
}

} // namespace

TEST(SaveKillTest, AKilledSaverNeverLeavesAHalfWrittenOrLostRecord) {
    ServiceTests::ServiceTestFolder folder;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> killAfterMs(0, 40);
    int lastSeen = 0;
    for (int round = 0; round < 20; ++round) {
        // No store is open across the fork: the child opens its own.
        Engine::PreferenceStore::Reset();
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            SaveForever(saved[1]);
        }
        close(saved[1]);
        pollfd wait{saved[0], POLLIN, 0};
        bool childSaved = poll(&wait, 1, 20000) == 1;
        close(saved[0]);
        if (childSaved)
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(childSaved) << "round " << round << ": the child never saved";
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        auto read = SaveIO::Load<AppSaveData>(SaveSystem::k_appData);
        ASSERT_TRUE(read.has_value()) << "round " << round << ": the record is unreadable";
        EXPECT_EQ(read->Score, read->Coin) << "round " << round;
        EXPECT_EQ(read->Username, "Player" + std::to_string(read->Coin)) << "round " << round;
        EXPECT_GT(read->Coin, lastSeen) << "round " << round << ": a completed save was lost";
        lastSeen = read->Coin;
    }
    SaveSystem::UnloadApp();
}
