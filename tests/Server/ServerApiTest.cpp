// quillory-server over HTTP, on each storage: what it answers, what it refuses, that an
// acknowledged write survives a killed process, and that a stop ends it at any moment.
#include "ServerFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <map>
#include <thread>

namespace ServerTests {
namespace {

using nlohmann::json;
using ServiceTests::ServerProcess;

using ServerApiTest = ServerFixture;

TEST_P(ServerApiTest, AnswersReadsAndTheDevicesOwnWrites) {
    Start();
    // A path with nothing under it reads as null, while an ordered query on the same empty storage
    // gives an empty object.
    EXPECT_EQ(GetJson("/.json"), nullptr);
    EXPECT_EQ(GetJson(k_board + ".json?orderBy=%22score%22&limitToLast=5"), json::object());

    auto written = Put(k_board + "/dev-a.json", Record(40, "Ann"), k_secretA);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->status, 200);
    // Compared as parsed JSON, so the order of members and the spacing do not matter.
    EXPECT_EQ(json::parse(written->body), json::parse(Record(40, "Ann")));
    ASSERT_EQ(Put(k_board + "/dev-b.json", Record(70, "Bob", 1), k_secretB)->status, 200);
    // Replaces the 40 written above; the reads below expect 90 throughout.
    ASSERT_EQ(Put(k_board + "/dev-a.json", Record(90, "Ann"), k_secretA)->status, 200);

    struct Case {
        std::string target;
        // A braced list of pairs that each begin with a string becomes a JSON object, which is how
        // the nested values below are written.
        json expected;
    };
    // The reads go from a whole record to a single field, a missing record, the ordered query and
    // the parent of the board. With limitToLast=1 only dev-a is left, as its 90 is above dev-b's
    // 70. Comparing json objects ignores their order, so that is checked separately below.
    const std::vector<Case> reads{
        {k_board + "/dev-a.json", json::parse(Record(90, "Ann"))},
        {k_board + "/dev-a/score.json", 90},
        {k_board + "/dev-b/data/username.json", "Bob"},
        {k_board + "/nobody.json", nullptr},
        {k_board + ".json?orderBy=%22score%22&limitToLast=1",
         {{"dev-a", json::parse(Record(90, "Ann"))}}},
        {k_board + ".json?orderBy=%22score%22&limitToLast=100",
         {{"dev-b", json::parse(Record(70, "Bob", 1))}, {"dev-a", json::parse(Record(90, "Ann"))}}},
        {"/leaderboard_v2.json",
         {{"alltime",
           {{"dev-a", json::parse(Record(90, "Ann"))},
            {"dev-b", json::parse(Record(70, "Bob", 1))}}}}},
    };
    for (const Case& read : reads)
        EXPECT_EQ(GetJson(read.target), read.expected) << read.target;
    // The ordered answer lists the lowest first.
    auto ordered = client->Get((k_board + ".json?orderBy=%22score%22&limitToLast=2").c_str());
    // ordered_json keeps the members as they stand in the text. Plain json sorts them by key and
    // would put dev-a first whatever the server sent.
    EXPECT_EQ(nlohmann::ordered_json::parse(ordered->body).begin().key(), "dev-b");
    // The secret was sent with the writes above, so a log that copied their headers would show it
    // here.
    EXPECT_EQ(server->Log().find(k_secretA), std::string::npos) << "a secret reached the log";
    EXPECT_NE(server->Log().find("PUT /leaderboard_v2/alltime/dev-a.json 200"), std::string::npos);
}

TEST_P(ServerApiTest, RefusesWhatItMustAndChangesNothing) {
    // Fewer than 50 writes below carry k_secretA, even if every refused one is counted, so a 429
    // cannot take the place of the status a case expects.
    Start({"--write-burst", "50", "--write-rate", "0"});
    // These two records give the cases something of their own and something of another device to
    // write to, and they are what must be left at the end.
    ASSERT_EQ(Put(k_board + "/dev-a.json", Record(40), k_secretA)->status, 200);
    ASSERT_EQ(Put(k_board + "/dev-b.json", Record(70, "Bob"), k_secretB)->status, 200);

    const std::string tooLong(65, 'x');
    // An empty secret means that no Authorization header is sent.
    struct Case {
        const char* what;
        std::string method, target, body, secret;
        int status;
    };
    // Most cases spoil one thing in an otherwise good request, so the status points at that one
    // rule. The name with NUL is given its length, as a plain literal would end at the NUL. The
    // literal after \x01 is split because the B would otherwise be read as another hex digit. The
    // 5000 spaces are no JSON either, so their 413 shows that size is judged before content.
    const std::vector<Case> refusals{
        {"no secret", "PUT", k_board + "/dev-a.json", Record(1), "", 401},
        {"a malformed secret", "PUT", k_board + "/dev-a.json", Record(1), "short", 401},
        {"another device's secret", "PUT", k_board + "/dev-a.json", Record(1), k_secretB, 403},
        {"another device's record", "PUT", k_board + "/dev-b.json", Record(1), k_secretA, 403},
        {"the board itself", "PUT", k_board + ".json", "{}", k_secretA, 403},
        {"a field of a record", "PUT", k_board + "/dev-a/score.json", "1", k_secretA, 403},
        {"another path", "PUT", "/config.json", "{}", k_secretA, 403},
        {"the root", "PUT", "/.json", "{}", k_secretA, 403},
        {"not JSON", "PUT", k_board + "/dev-a.json", "{score", k_secretA, 400},
        {"not an object", "PUT", k_board + "/dev-a.json", "[1]", k_secretA, 400},
        {"a negative score", "PUT", k_board + "/dev-a.json", Record(-1), k_secretA, 400},
        {"a huge score", "PUT", k_board + "/dev-a.json", Record(1'000'000'001), k_secretA, 400},
        {"a fractional score", "PUT", k_board + "/dev-a.json",
         R"({"score":1.5,"data":{"username":"A","type":0}})", k_secretA, 400},
        {"a text score", "PUT", k_board + "/dev-a.json",
         R"({"score":"1","data":{"username":"A","type":0}})", k_secretA, 400},
        {"no data", "PUT", k_board + "/dev-a.json", R"({"score":1})", k_secretA, 400},
        {"no name", "PUT", k_board + "/dev-a.json", R"({"score":1,"data":{"type":0}})", k_secretA,
         400},
        {"an empty name", "PUT", k_board + "/dev-a.json", Record(1, ""), k_secretA, 400},
        {"a name too long", "PUT", k_board + "/dev-a.json", Record(1, tooLong), k_secretA, 400},
        {"a name with NUL", "PUT", k_board + "/dev-a.json", Record(1, std::string("A\0B", 3)),
         k_secretA, 400},
        {"a name with a control character", "PUT", k_board + "/dev-a.json",
         Record(1, "A\x01"
                   "B"),
         k_secretA, 400},
        {"a name with a line break", "PUT", k_board + "/dev-a.json", Record(1, "Ann\nBob"),
         k_secretA, 400},
        {"a name with a right-to-left override", "PUT", k_board + "/dev-a.json",
         Record(1, "A\u202EnnA"), k_secretA, 400},
        {"a name with a directional isolate", "PUT", k_board + "/dev-a.json",
         Record(1, "\u2067Ann"), k_secretA, 400},
        {"a name with a zero-width space", "PUT", k_board + "/dev-a.json", Record(1, "An\u200Bn"),
         k_secretA, 400},
        {"a name with a byte order mark", "PUT", k_board + "/dev-a.json", Record(1, "\uFEFFAnn"),
         k_secretA, 400},
        {"a text type", "PUT", k_board + "/dev-a.json",
         R"({"score":1,"data":{"username":"A","type":"0"}})", k_secretA, 400},
        {"an extra member", "PUT", k_board + "/dev-a.json",
         R"({"score":1,"data":{"username":"A","type":0},"admin":true})", k_secretA, 400},
        {"an extra data member", "PUT", k_board + "/dev-a.json",
         R"({"score":1,"data":{"username":"A","type":0,"x":1}})", k_secretA, 400},
        {"a body too large", "PUT", k_board + "/dev-a.json", std::string(5000, ' '), k_secretA,
         413},
        {"an empty key", "GET", "/leaderboard_v2//alltime.json", "", "", 400},
        {"a dot key", "GET", "/leaderboard_v2/./alltime.json", "", "", 400},
        {"a dot-dot key", "GET", "/leaderboard_v2/%2E%2E/x.json", "", "", 400},
        {"a control character", "GET", "/leader%01board.json", "", "", 400},
        {"a key too long", "GET", "/" + std::string(300, 'k') + ".json", "", "", 400},
        {"a bad key in a write", "PUT", k_board + "/%01.json", Record(1), k_secretA, 400},
        {"an order without an index", "GET", k_board + ".json?orderBy=%22name%22&limitToLast=5", "",
         "", 400},
        {"an order elsewhere", "GET", "/leaderboard_v2.json?orderBy=%22score%22&limitToLast=5", "",
         "", 400},
        {"an order without a limit", "GET", k_board + ".json?orderBy=%22score%22", "", "", 400},
        {"a limit too high", "GET", k_board + ".json?orderBy=%22score%22&limitToLast=1001", "", "",
         400},
        {"an unquoted key", "GET", k_board + ".json?orderBy=score&limitToLast=5", "", "", 400},
        {"an unknown parameter", "GET", k_board + ".json?shallow=true", "", "", 400},
        {"a parameter name that is no UTF-8", "GET", k_board + ".json?%FF=1", "", "", 400},
        {"a parameter value that is no UTF-8", "GET",
         k_board + ".json?orderBy=%22%FF%22&limitToLast=5", "", "", 400},
        {"another method", "DELETE", k_board + "/dev-a.json", "", k_secretA, 405},
    };
    for (const Case& refusal : refusals) {
        httplib::Headers headers;
        if (!refusal.secret.empty())
            headers.emplace("Authorization", "Bearer " + refusal.secret);
        // Any method other than PUT and GET is sent as DELETE, so a case with a further method
        // needs a branch of its own here.
        httplib::Result answer =
            refusal.method == "PUT"
                ? client->Put(refusal.target.c_str(), headers, refusal.body, "application/json")
            : refusal.method == "GET" ? client->Get(refusal.target.c_str(), headers)
                                      : client->Delete(refusal.target.c_str(), headers);
        // Stops at a missing answer, since the lines after it dereference the result.
        ASSERT_TRUE(answer) << refusal.what;
        EXPECT_EQ(answer->status, refusal.status) << refusal.what << ": " << answer->body;
        // Parsing without exceptions turns a body that is no JSON into a discarded value. That
        // value contains nothing, so the case fails with its name instead of throwing.
        EXPECT_TRUE(json::parse(answer->body, nullptr, false).contains("error")) << refusal.what;
    }
    // Reads the whole tree, so a stray entry at /config or a changed field would show as well as a
    // changed record.
    EXPECT_EQ(GetJson("/.json"), json({{"leaderboard_v2",
                                        {{"alltime",
                                          {{"dev-a", json::parse(Record(40))},
                                           {"dev-b", json::parse(Record(70, "Bob"))}}}}}}));
}

TEST_P(ServerApiTest, LimitsTheWritesOfEachDevice) {
    // With a rate of 0 the fourth write is refused however slowly the first three went.
    Start({"--write-burst", "3", "--write-rate", "0"});
    // Writes the scores 0, 1 and 2 to one record: overwriting spends the allowance just as new
    // records do.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Put(k_board + "/dev-a.json", Record(i), k_secretA)->status, 200);
    auto refused = Put(k_board + "/dev-a.json", Record(9), k_secretA);
    EXPECT_EQ(refused->status, 429);
    EXPECT_TRUE(refused->has_header("Retry-After"));
    // Another device is not held back by the first one's writes.
    EXPECT_EQ(Put(k_board + "/dev-b.json", Record(5), k_secretB)->status, 200);
    // The 2 of the last accepted write, not the refused 9.
    EXPECT_EQ(GetJson(k_board + "/dev-a/score.json"), 2);
}

TEST_P(ServerApiTest, ReadsAfterAWriteNeverSeeTheOlderValue) {
    Start();
    // The same query as the threads make below, asked while the board is empty. If the server
    // keeps that answer, a write that fails to replace it shows up as stale.
    ASSERT_EQ(Top(10), json::object());
    // Several devices write and read at once; each must read back what it was told is stored.
    std::atomic<int> stale = 0, failed = 0;
    std::vector<std::thread> devices;
    for (int d = 0; d < 6; ++d)
        devices.emplace_back([&, d] {
            // Each thread has its own client, so the requests really run side by side and no
            // connection is shared.
            httplib::Client own(server->Url());
            const std::string key = "dev-" + std::to_string(d);
            // 32 equal letters, a different one for each device, so each thread owns the record it
            // writes.
            const std::string secret = std::string(32, char('a' + d));
            for (int score = 1; score <= 8; ++score) {
                // The score tells both the round and the device: device 3 in round 8 writes 83.
                // Nobody else writes this record, so the read that follows must return exactly
                // this value.
                auto written = own.Put((k_board + "/" + key + ".json").c_str(),
                                       {{"Authorization", "Bearer " + secret}},
                                       Record(score * 10 + d), "application/json");
                auto top = own.Get((k_board + ".json?orderBy=%22score%22&limitToLast=10").c_str());
                if (!written || written->status != 200 || !top || top->status != 200) {
                    ++failed;
                    // Goes on to the next round, since there may be no body to parse.
                    continue;
                }
                // Six devices fit into a limit of 10, so the device's own record is always among
                // those returned, whatever its rank.
                if (json::parse(top->body)[key]["score"] != score * 10 + d)
                    ++stale;
            }
        });
    for (auto& device : devices)
        device.join();
    // Rounds that failed were not checked for old values, so a stale count of 0 proves something
    // only together with this one.
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(stale, 0);
}

TEST_P(ServerApiTest, AKilledServerKeepsEveryAcknowledgedWrite) {
    // The burst is far above what the writers reach before the kill, so none of them is stopped by
    // the limit.
    const std::vector<std::string> unlimited{"--quiet", "--write-burst", "1000000"};
    Start(unlimited);
    constexpr int k_writers = 8;
    // One number for each writer, set by that writer alone and read by the main thread while it
    // waits.
    std::vector<std::atomic<int>> acknowledged(k_writers);
    std::atomic<bool> killed = false;
    std::vector<std::thread> writers;
    for (int w = 0; w < k_writers; ++w)
        writers.emplace_back([&, w] {
            httplib::Client own(server->Url());
            // Keeps a writer from waiting long for a connection once the server is gone, so the
            // joins below return soon.
            own.set_connection_timeout(1);
            const std::string secret = std::string(32, char('a' + w));
            // Each score is one above the last and is sent only after the last was acknowledged.
            // The check after the restart relies on this.
            for (int score = 1; !killed && score < 100000; ++score) {
                auto written = own.Put(
                    ("/leaderboard_v2/alltime/w" + std::to_string(w) + ".json").c_str(),
                    {{"Authorization", "Bearer " + secret}}, Record(score), "application/json");
                if (!written || written->status != 200) {
                    // A request that breaks off after the kill is expected; one that fails before
                    // it is a real failure and is reported with its reason.
                    if (!killed)
                        ADD_FAILURE()
                            << "writer " << w << ": "
                            << (written ? written->body : httplib::to_string(written.error()));
                    return;
                }
                // Set only after a 200, so it never runs ahead of what the server has confirmed.
                acknowledged[w] = score;
            }
        });
    // Kill it in the middle of the writes, once every writer has had some acknowledged.
    for (int i = 0; i < 500; ++i) {
        // Looks every 10 ms, up to 500 times, which is about 5 seconds. If the writers are too
        // slow the test goes on, and the ASSERT_GE below reports it.
        bool all = true;
        for (auto& a : acknowledged)
            all = all && a >= 20;
        if (all)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Set before the kill, so that a writer whose request is broken off by it finds the flag
    // already true and does not report a failure.
    killed = true;
    server->Kill();
    // After the joins the acknowledged numbers no longer change and can be compared with the
    // storage.
    for (auto& writer : writers)
        writer.join();

    // Starts a new process on the same database, so whatever is read now must have survived in the
    // storage.
    Start(unlimited);
    for (int w = 0; w < k_writers; ++w) {
        ASSERT_GE(acknowledged[w], 20) << "writer " << w << " had too few writes to show anything";
        // The stored score is the last acknowledged one, or the next one if it was committed
        // but its answer was lost with the process.
        json stored = GetJson("/leaderboard_v2/alltime/w" + std::to_string(w) + "/score.json");
        ASSERT_TRUE(stored.is_number()) << "writer " << w;
        EXPECT_GE(stored.get<int>(), acknowledged[w]) << "writer " << w;
        // With 57 acknowledged, only 58 can have been under way, so 57 and 58 pass. A 56 would be
        // a lost write, and 59 was never sent.
        EXPECT_LE(stored.get<int>(), acknowledged[w] + 1) << "writer " << w;
    }
}

TEST_P(ServerApiTest, ServesTheFileStorageReadOnly) {
    // Only cloud is served. secret.txt lies beside it, one step up, where a path with two dots
    // would lead.
    std::filesystem::create_directories(folder.Root() / "cloud" / "images" / "en-kjv");
    std::ofstream(folder.Root() / "cloud" / "images" / "en-kjv" / "p.jpg") << "JPEG";
    std::ofstream(folder.Root() / "secret.txt") << "outside";
    Start({"--files", (folder.Root() / "cloud").string()});
    auto picture = client->Get("/storage/images/en-kjv/p.jpg");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->body, "JPEG");
    for (const char* outside :
         {"/storage/../secret.txt", "/storage/%2E%2E/secret.txt", "/storage/images/missing.jpg"}) {
        // The first two paths try to leave the folder, once plainly and once percent-encoded; the
        // third stays inside but names no file.
        auto refused = client->Get(outside);
        ASSERT_TRUE(refused);
        // Any error status will do; what matters is that the content of the outer file does not
        // come back.
        EXPECT_GE(refused->status, 400) << outside;
        EXPECT_EQ(refused->body.find("outside"), std::string::npos) << outside;
    }
    auto write = client->Put("/storage/images/en-kjv/p.jpg", "X", "image/jpeg");
    ASSERT_TRUE(write);
    EXPECT_GE(write->status, 400);
    // Read again to show that the refused PUT left the file as it was.
    EXPECT_EQ(client->Get("/storage/images/en-kjv/p.jpg")->body, "JPEG");
}

TEST_P(ServerApiTest, AStopEndsItAtAnyMomentOfItsStart) {
    // From before the signals are caught, through opening the storage, to listening and beyond.
    for (int delayMs : {0, 1, 3, 10, 30, 60, 100, 200, 400}) {
        // Names the delay in the message of any failure inside the loop.
        SCOPED_TRACE(delayMs);
        // The process is spawned here directly, so that the test holds its pid and can signal it
        // at a chosen moment, even before it listens. Port 0 lets the system choose a free port.
        std::vector<std::string> arguments{
            ServerProcess::Binary().string(), "--port", "0", "--database", database, "--quiet"};
        // These pointers lead into the strings of arguments, so that vector must stay unchanged
        // until the spawn. posix_spawn needs a null pointer as the last entry.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // Sends only the child's standard output to /dev/null; its error output still reaches the
        // test's own.
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&quiet);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGTERM);
        int status = 0;
        bool ended = false;
        // With WNOHANG waitpid returns 0 while the process runs and its pid once it has ended.
        // 1000 rounds of 10 ms give it 10 seconds.
        for (int i = 0; i < 1000 && !ended; ++i) {
            ended = waitpid(pid, &status, WNOHANG) == pid;
            if (!ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Done before the ASSERT, which returns from the test on failure: the process is ended and
        // collected first, so it does not go on running against the database.
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        ASSERT_TRUE(ended) << "still running 10 s after SIGTERM";
        // Before it catches the signal, the signal ends it.
        EXPECT_TRUE((WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
                    (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM))
            << "status " << status;
    }
}

INSTANTIATE_TEST_SUITE_P(Storages, ServerApiTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace ServerTests

namespace ServerTests {
namespace {

// Two processes on one PostgreSQL database: a write through one is seen through the other,
// although the other keeps its answers in memory.
TEST(SharedPostgresTest, AWriteThroughOneProcessReachesTheOthersCache) {
    ServiceTests::ServiceTestFolder folder;
    // One name for both processes; two calls would give each a database of its own and there would
    // be nothing to share.
    const std::string database = NewDatabase(Backend::Postgres, folder);
    ServerProcess writer({"--database", database, "--quiet"});
    ServerProcess reader({"--database", database, "--quiet"});
    httplib::Client toWriter(writer.Url()), toReader(reader.Url());
    // The same text is used for every read, so that the reader can answer a repeated one from
    // memory.
    const std::string top = k_board + ".json?orderBy=%22score%22&limitToLast=3";
    auto put = [&](int score) {
        return toWriter.Put((k_board + "/dev-a.json").c_str(),
                            {{"Authorization", "Bearer " + k_secretA}}, Record(score),
                            "application/json");
    };
    ASSERT_EQ(put(10)->status, 200);
    // Read until the answer comes from the reader's memory (once it follows the notifications).
    bool kept = false;
    // Up to 100 tries with 20 ms between them, about 2 seconds. Each answer must hold the 10,
    // whether it comes from memory or from the database.
    for (int attempt = 0; attempt < 100 && !kept; ++attempt) {
        auto answer = toReader.Get(top.c_str());
        ASSERT_EQ(json::parse(answer->body)["dev-a"]["score"], 10);
        kept = answer->get_header_value("X-Quillory-Cache") == "hit";
        if (!kept)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Without an answer held in memory the rest would prove nothing, as a reader that asks the
    // database each time sees the new score anyway.
    ASSERT_TRUE(kept);
    ASSERT_EQ(put(20)->status, 200);
    // The change arrives as a notification; give it a moment, then it must be there.
    json seen;
    // An older 10 is accepted for a while here, unlike within one process, where a read after a
    // write must show the new value at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        seen = json::parse(toReader.Get(top.c_str())->body)["dev-a"]["score"];
        if (seen == 20)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Holds the last value read, so a failure shows what the reader was still answering.
    EXPECT_EQ(seen, 20);
}

} // namespace
} // namespace ServerTests
