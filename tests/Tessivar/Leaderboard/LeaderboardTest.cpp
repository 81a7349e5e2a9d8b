// The leaderboard client on the embedded database and on a real quillory-server, and on a
// scripted database for the answers a healthy store never gives.
#include "Tessivar/Leaderboard/Leaderboard.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/JsonTree/EmbeddedJsonTreeDatabase.h"
#include "Engine/Services/JsonTree/HttpJsonTreeDatabase.h"
#include "Support/ScriptedDatabase.h"
#include "Support/ServerProcess.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

using Engine::AsyncOperation;
using Engine::DataSnapshot;
using Engine::JsonTreeDatabase;
using Tessivar::Leaderboard::Leaderboard;
using Tessivar::Leaderboard::User;
using Tessivar::Leaderboard::UserIndex;
using Tessivar::Utils::Json;

// Each call makes new shared Json objects, so two calls with equal arguments give entries of equal
// content that are still different objects. The test of the repeated request depends on this
// difference.
UserIndex Player(const std::string& key, std::int64_t score, const std::string& name) {
    UserIndex player{key, {score, {}}};
    player.value.Set("username", std::make_shared<const Json>(name));
    player.value.Set("type", std::make_shared<const Json>(0));
    return player;
}

// Gives a record in its stored shape, with the score at the top and the texts nested under data:
// RecordJson(40, "A") holds score 40 and data with username "A" and type 0.
std::string RecordJson(std::int64_t score, const std::string& name) {
    return Json{{"score", score}, {"data", {{"username", name}, {"type", 0}}}}.dump();
}

// What one LoadLeaderboard answered.
struct Answered {
    // Kept apart from the list because a failed read also calls back, with a null list: called is
    // then true while users stays empty.
    bool called = false;
    std::optional<std::vector<UserIndex>> users;
};

// The callback keeps a reference, so the Answered has to outlive the load. The list is copied out,
// which lets a test look at it after the callback has returned.
Leaderboard::Callback Into(Answered& answered) {
    return [&answered](const UserIndex&, const std::vector<UserIndex>* users) {
        answered.called = true;
        if (users)
            answered.users = *users;
    };
}

class Frames {
public:
    // Steps frames (the work runs on other threads) until done() or a few seconds passed.
    template <class Done> bool Until(Done done) {
        // The condition is tested before each step, so work that is already finished costs no
        // frame. The limit of 2000 rounds with a 2 ms sleep each is at least 4 s of real time,
        // while the runtime is stepped through 20 s.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            runtime.Step(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so that a condition met by the very last step still counts. A condition
        // passed in must therefore bear being called again after it has returned true.
        return done();
    }
    // Runs a fixed number of frames without sleeping or checking anything, for tests that
    // something does not happen.
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            runtime.Step(0.01);
    }
    // True means only that the operation ended, whether well or not; callers that need success ask
    // IsSucceeded as well.
    template <class T> bool Finish(const AsyncOperation<T>& operation) {
        return Until([&] { return operation.IsDone(); });
    }

private:
    Engine::Runtime runtime;
};

enum class Storage { Embedded, Server };

// The number in the parameter is read differently by each test: one takes it as the count of
// records to store, the other as a switch where anything but 0 asks for the write back.
class LeaderboardTest : public ::testing::TestWithParam<std::tuple<Storage, int>> {
protected:
    LeaderboardTest() {
        if (std::get<0>(GetParam()) == Storage::Server) {
            // One device fills the whole board here: more than a device may write otherwise.
            server.emplace(std::vector<std::string>{
                "--database", (folder.Root() / "server.sqlite").string(), "--quiet",
                "--write-burst", "1000", "--new-records-per-hour", "1000"});
            JsonTreeDatabase::Install(
                std::make_unique<Engine::HttpJsonTreeDatabase>(server->Url()));
        } else {
            JsonTreeDatabase::Install(std::make_unique<Engine::EmbeddedJsonTreeDatabase>(
                folder.Data() / "database.sqlite"));
        }
        // Built only here because the root reference it is given should belong to the database
        // installed just above.
        leaderboard.emplace(JsonTreeDatabase::RootReference(), "alltime");
    }
    // This body runs before any member is destroyed, so the client, the database and the HTTP
    // connections are gone by the time the server member stops.
    ~LeaderboardTest() override {
        // The client goes first: its open connections would hold the server's stop back.
        leaderboard.reset();
        JsonTreeDatabase::Reset();
        Engine::HttpClient::Reset();
    }

    // A failed ASSERT leaves only this helper; the calling test records the failure and goes on.
    void Store(const std::string& key, const std::string& json) {
        auto written = board.Child(key).SetRawJsonValueAsync(json);
        ASSERT_TRUE(frames.Finish(written));
        ASSERT_TRUE(written.IsSucceeded());
    }
    // If no answer comes in time, the failure is recorded and users stays empty, so callers check
    // users before they read the list.
    Answered Load(const UserIndex& player, bool write) {
        Answered answered;
        leaderboard->LoadLeaderboard(player, Into(answered), 100, write);
        EXPECT_TRUE(frames.Until([&] { return answered.called; }));
        return answered;
    }

    // Declared first and so destroyed last: the database files lie in this folder and the server
    // has to be gone before it.
    ServiceTests::ServiceTestFolder folder;
    // Filled only for Storage::Server, so it also tells a test which storage it runs on.
    std::optional<ServiceTests::ServerProcess> server;
    Frames frames;
    Engine::DatabaseReference board =
        JsonTreeDatabase::RootReference().Child(Leaderboard::ROOT).Child("alltime");
    std::optional<Leaderboard> leaderboard;
};

TEST_P(LeaderboardTest, ListsTheStoredRecordsWithThePlayerMergedIn) {
    const int stored = std::get<1>(GetParam());
    for (int i = 0; i < stored; ++i)
        Store("device-" + std::to_string(i), RecordJson(1000 + i, "P" + std::to_string(i)));

    Answered answered = Load(Player("me", 50, "Me"), false);
    ASSERT_TRUE(answered.users);
    const auto& users = *answered.users;
    ASSERT_EQ(users.size(), std::size_t(stored + 1));
    // Neighbours may have equal scores; the order only must not rise. With no stored records the
    // list has one entry and the loop checks nothing.
    for (std::size_t i = 1; i < users.size(); ++i)
        EXPECT_GE(users[i - 1].value.score, users[i].value.score);
    // Every stored record is above the player, who comes last: 101st with 100 records.
    EXPECT_EQ(users.back().key, "me");
    // Scores rise with the index, so the last record stored leads: with 5 records that is "P4"
    // with 1004. With none stored the front entry is the player, who has another name.
    if (stored > 0) {
        EXPECT_EQ(users.front().value.GetData("username", ""), "P" + std::to_string(stored - 1));
    }
}

// The second parameter 0 runs it without the write back, the others with it.
TEST_P(LeaderboardTest, ThePlayersLocalScoreAndNameWinAndAreWrittenWhenAsked) {
    // The stored 999 is above both the other's 500 and the local 100. If it won, the player would
    // come first, so the order checked below shows that the local score counts even when it is
    // lower.
    Store("me", RecordJson(999, "Old name"));
    Store("other", RecordJson(500, "Other"));

    Answered answered = Load(Player("me", 100, "New name"), std::get<1>(GetParam()) != 0);
    ASSERT_TRUE(answered.users);
    ASSERT_EQ(answered.users->size(), 2u);
    EXPECT_EQ((*answered.users)[0].key, "other");
    EXPECT_EQ((*answered.users)[1].key, "me");
    EXPECT_EQ((*answered.users)[1].value.score, 100);
    EXPECT_EQ((*answered.users)[1].value.GetData("username", ""), "New name");

    if (server) {
        // The records above were stored with this installation's secret, which the write back
        // reuses: it is kept in the data folder, readable by its owner only.
        const auto secret =
            folder.Data() / "quillory" / Engine::HttpJsonTreeDatabase::k_secretFileName;
        ASSERT_TRUE(std::filesystem::exists(secret));
        // The mask leaves just the read, write and execute bits of owner, group and others, and of
        // these only the owner's read and write may be set.
        EXPECT_EQ(std::filesystem::status(secret).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // Written back only when asked; the write follows the answer.
    auto stored = board.Child("me").GetValueAsync();
    // The write may land after the answer, so the record is read again until it has the expected
    // score: 100 when the write was asked for, 999 when not.
    ASSERT_TRUE(frames.Until([&] {
        if (!stored.IsDone())
            return false;
        bool expected = std::get<1>(GetParam()) != 0;
        if (Json::parse(stored.Result().GetRawJsonValue())["score"] == (expected ? 100 : 999))
            return true;
        // Starts the next read and returns false; a later frame looks at its result.
        stored = board.Child("me").GetValueAsync();
        return false;
    }));
}

INSTANTIATE_TEST_SUITE_P(Storages, LeaderboardTest,
                         ::testing::Combine(::testing::Values(Storage::Embedded, Storage::Server),
                                            ::testing::Values(0, 5, 100)),
                         [](const auto& info) {
                             // Test names must be unique and plain, so storage and number are
                             // joined, as in "Embedded0" or "Server100". Two storages and three
                             // numbers run each test six times.
                             return std::string(std::get<0>(info.param) == Storage::Server
                                                    ? "Server"
                                                    : "Embedded") +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(LeaderboardFailureTest, AFailedReadAnswersNoList) {
    ServiceTests::ServiceTestFolder folder;
    Frames frames;
    std::string url;
    {
        // The server lives only for this block. It is started to get a real address, and once it
        // has stopped nothing answers there.
        ServiceTests::ServerProcess gone({"--database", (folder.Root() / "s.sqlite").string()});
        url = gone.Url();
    }
    JsonTreeDatabase::Install(std::make_unique<Engine::HttpJsonTreeDatabase>(url));
    Engine::LogCapture log;
    Leaderboard leaderboard(JsonTreeDatabase::RootReference(), "alltime");
    Answered answered;
    leaderboard.LoadLeaderboard(Player("me", 30, "Me"), Into(answered), 100, true);
    // The load has begun but no frame has been stepped, so it must still be under way here.
    EXPECT_TRUE(leaderboard.IsLoading());
    ASSERT_TRUE(frames.Until([&] { return answered.called; }));
    // A failed read must not pass for an empty board: not even the player alone is listed.
    EXPECT_FALSE(answered.users);
    EXPECT_EQ(leaderboard.LastReadFailure(), Leaderboard::ReadFailure::Unreachable);
    EXPECT_FALSE(leaderboard.IsLoading());
    // Exactly one entry, so the failure is neither swallowed nor reported twice.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 1);
    JsonTreeDatabase::Reset();
    Engine::HttpClient::Reset();
}

using TestSupport::ScriptedDatabase;

TEST(LeaderboardScriptedTest, AnAnswerThatIsNotALeaderboardIsAnErrorAndNotAnEmptyBoard) {
    // The refused answers are an empty text, an HTML page, an array instead of an object, a score
    // that is text, data that is a number, and a name with broken UTF-8: the byte C3 opens a
    // two-byte character, but "(" cannot continue it.
    const struct {
        const char* answer;
        bool leaderboard;
    } cases[] = {
        {"null", true}, // no records
        {"{}", true},
        {"", false},
        {"<!DOCTYPE html><html><body>502 Bad Gateway</body></html>", false},
        {"[1,2]", false},
        {R"({"x":{"score":"high"}})", false},
        {R"({"x":{"score":3,"data":7}})", false},
        {"{\"x\":{\"score\":3,\"data\":{\"username\":\"A\xC3(\"}}}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Frames frames;
        JsonTreeDatabase::Install(std::make_unique<ScriptedDatabase>(c.answer));
        Leaderboard leaderboard(JsonTreeDatabase::RootReference(), "alltime");
        Answered answered;
        leaderboard.LoadLeaderboard(Player("me", 5, "Me"), Into(answered), 100, false);
        ASSERT_TRUE(frames.Until([&] { return answered.called; }));
        // An empty board is still a good answer and lists the player alone.
        if (c.leaderboard) {
            ASSERT_TRUE(answered.users);
            ASSERT_EQ(answered.users->size(), 1u);
            EXPECT_EQ(answered.users->front().key, "me");
            EXPECT_EQ(leaderboard.LastReadFailure(), Leaderboard::ReadFailure::None);
        } else {
            EXPECT_FALSE(answered.users);
            // Differs from Unreachable: an answer did arrive, but it could not be read as a board.
            EXPECT_EQ(leaderboard.LastReadFailure(), Leaderboard::ReadFailure::NotALeaderboard);
        }
        JsonTreeDatabase::Reset();
    }
}

TEST(LeaderboardScriptedTest, WithNoSnapshotThePlayerIsAnsweredWithNoOneElseListed) {
    Frames frames;
    JsonTreeDatabase::Install(std::make_unique<ScriptedDatabase>("null"));
    Leaderboard leaderboard(JsonTreeDatabase::RootReference(), "alltime");
    const UserIndex player = Player("me", 5, "Me");
    std::optional<UserIndex> answeredPlayer;
    std::optional<std::vector<UserIndex>> users;
    // Written out instead of using Into, which ignores the player entry handed to the callback.
    leaderboard.LoadLeaderboard(
        player,
        [&](const UserIndex& answered, const std::vector<UserIndex>* list) {
            answeredPlayer = answered;
            if (list)
                users = *list;
        },
        100, false);
    ASSERT_TRUE(frames.Until([&] { return answeredPlayer.has_value(); }));
    // Same holds although the entry was copied on the way, which equal content alone would not
    // prove.
    EXPECT_TRUE(answeredPlayer->Same(player)) << "the very player entry asked with";
    ASSERT_TRUE(users) << "a list, not a failure";
    ASSERT_EQ(users->size(), 1u);
    EXPECT_TRUE(users->front().Same(player));
    EXPECT_EQ(leaderboard.LastReadFailure(), Leaderboard::ReadFailure::None);
    EXPECT_EQ(leaderboard.CachedUsers().size(), 1u);
    JsonTreeDatabase::Reset();
}

TEST(LeaderboardScriptedTest, OneReadAtATimeAndTheSameRequestAnsweredFromTheLastList) {
    Frames frames;
    auto database =
        std::make_unique<ScriptedDatabase>(Json{{"a", Json::parse(RecordJson(40, "A"))}}.dump());
    // Taken before the move, so the counters can still be read once the database is installed. It
    // is valid until the Reset at the end.
    ScriptedDatabase& scripted = *database;
    JsonTreeDatabase::Install(std::move(database));
    Leaderboard leaderboard(JsonTreeDatabase::RootReference(), "alltime");
    const UserIndex player = Player("me", 20, "Me");

    Answered first, dropped;
    leaderboard.LoadLeaderboard(player, Into(first), 100, true);
    // Comes while the first read is still running, so it is dropped: its callback is not kept for
    // later and no second read starts.
    leaderboard.LoadLeaderboard(Player("me", 20, "Me"), Into(dropped), 100, true);
    ASSERT_TRUE(frames.Until([&] { return first.called; }));
    frames.Step(20); // a while longer: the dropped request stays unanswered
    EXPECT_FALSE(dropped.called);
    EXPECT_EQ(scripted.reads, 1);
    EXPECT_EQ(scripted.writes, 1);

    // The very same entry (same value objects) is answered at once, without a read or a write.
    Answered again;
    leaderboard.LoadLeaderboard(player, Into(again), 100, true);
    // No frame is stepped between the call and this check, so the answer must come from within
    // LoadLeaderboard itself.
    EXPECT_TRUE(again.called);
    ASSERT_TRUE(again.users);
    EXPECT_EQ(again.users->size(), 2u);
    EXPECT_EQ(scripted.reads, 1);
    // An entry made anew, even with equal content, goes to the database again.
    Answered fresh;
    // Key, score and name match the earlier player, but Player made new value objects, so the last
    // list does not serve and the read count goes from 1 to 2.
    leaderboard.LoadLeaderboard(Player("me", 20, "Me"), Into(fresh), 100, false);
    ASSERT_TRUE(frames.Until([&] { return fresh.called; }));
    EXPECT_EQ(scripted.reads, 2);
    JsonTreeDatabase::Reset();
}

TEST(UserTest, GetDataGivesTextOrTheDefault) {
    // A missing data object, a missing field and a null all give the default. Numbers come back as
    // text, 7 as "7" and 1.5 as "1.5", and a text comes back without quotes.
    const struct {
        const char* record;
        const char* name;
        const char* type;
    } cases[] = {
        {R"({"score":1,"data":{"username":"Ann","type":1}})", "Ann", "1"},
        {R"({"score":1})", "Player", "0"},
        {R"({"score":1,"data":{"type":2}})", "Player", "2"},
        {R"({"score":1,"data":{"username":null,"type":"x"}})", "Player", "x"},
        {R"({"score":1,"data":{"username":7,"type":1.5}})", "7", "1.5"},
    };
    for (const auto& c : cases) {
        // Made anew for each record, so no field of the case before can stand in for a missing
        // one.
        User user;
        ASSERT_TRUE(Tessivar::Utils::JsonExtensions::TryParseJson(c.record, user)) << c.record;
        EXPECT_EQ(user.GetData("username", "Player"), c.name) << c.record;
        EXPECT_EQ(user.GetData("type", "0"), c.type) << c.record;
    }
}

} // namespace
