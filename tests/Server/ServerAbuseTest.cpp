// quillory-server against clients that abuse it: one device spraying records, many devices
// behind one address, scores no player could have made, slow and endless requests, bytes that
// are no HTTP.
#include "ServerFixture.h"

#include <atomic>
#include <regex>
#include <thread>

namespace ServerTests {
namespace {

using nlohmann::json;
using ServiceTests::RawConnection;

using ServerAbuseTest = ServerFixture;

// The number picks the key, so a test can name a fresh record or return to one it has already
// written.
std::string RecordPath(int n) {
    return k_board + "/r" + std::to_string(n) + ".json";
}

TEST_P(ServerAbuseTest, OneDeviceHasOneAllowanceForAllItWrites) {
    // With a rate of 0 nothing is meant to be given back during the test, so the three writes
    // below use up the allowance however long they take.
    Start({"--write-burst", "3", "--write-rate", "0"});
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(Put(RecordPath(n), Record(10), k_secretA)->status, 200) << n;
    // Neither a new record nor the device's own first one gives it more.
    for (int n : {3, 0}) {
        // Record 3 would be a new one, record 0 is already this device's own. Both count against
        // the same secret, so both must get 429.
        auto refused = Put(RecordPath(n), Record(20), k_secretA);
        EXPECT_EQ(refused->status, 429) << n;
        EXPECT_TRUE(refused->has_header("Retry-After")) << n;
    }
    EXPECT_EQ(Put(k_board + "/other.json", Record(5), k_secretB)->status, 200);
    // The four are r0, r1, r2 and other; the refused r3 must not have been stored.
    EXPECT_EQ(Top(100).size(), 4u);
    // Still the 10 of the first write, not the 20 of the refused one.
    EXPECT_EQ(GetJson(RecordPath(0)).at("score"), 10);
}

TEST_P(ServerAbuseTest, NewRecordsAreBoundedPerClientAddress) {
    Start({"--new-records-per-hour", "2", "--trusted-proxy", "127.0.0.1"});
    // Runs on across all senders, so every new record has its own path and its own secret. A 429
    // then comes from the address and not from what one device has written.
    int device = 0;
    // Each sender makes its first two records, and no third; a record it already made it
    // can still write.
    struct Sender {
        const char* what;
        // The address is the local one the connection is made from. An empty forwardedFor sends no
        // X-Forwarded-For header at all.
        std::string address, forwardedFor;
    };
    const std::vector<Sender> senders{
        {"a client", "127.0.0.2", ""},
        {"another client", "127.0.0.3", ""},
        {"a client behind the proxy", "127.0.0.1", "198.51.100.7, 10.0.0.1"},
        {"another client behind it", "127.0.0.1", "198.51.100.8"},
        {"a client that names another, not through the proxy", "127.0.0.4", "198.51.100.9"},
        {"the one it named, through the proxy", "127.0.0.1", "198.51.100.9"},
    };
    for (const Sender& sender : senders) {
        const int first = device;
        // The device number also advances after a refusal: the first sender uses 0 to 2, the
        // second 3 to 5. The third attempt of each, n = 2, is the one over the limit.
        for (int n = 0; n < 3; ++n, ++device) {
            auto answer = PutFrom(sender.address, RecordPath(device), Record(10), SecretOf(device),
                                  sender.forwardedFor);
            EXPECT_EQ(answer.status, n < 2 ? 200 : 429) << sender.what << ", record " << n;
        }
        // Uses the secret that made the record, since another device's secret would be refused for
        // a different reason.
        EXPECT_EQ(PutFrom(sender.address, RecordPath(first), Record(11), SecretOf(first),
                          sender.forwardedFor)
                      .status,
                  200)
            << sender.what;
    }
    // Two for each of the six senders, 12 in all, well under the 100 asked for.
    EXPECT_EQ(Top(100).size(), 2 * senders.size());
}

TEST_P(ServerAbuseTest, ScoresRiseNoFasterThanAPlayerCanPlay) {
    // A first score may be at most 1000. After that a rise may be at most 50 plus 10 for each
    // second since the stored score.
    Start({"--score-ceiling", "1000", "--score-burst", "50", "--score-rate", "10"});
    const std::string path = RecordPath(1);
    struct Step {
        const char* what;
        int score;
        int status;
        int secondsBefore = 0;
    };
    // The steps share one record and build on each other, so their order matters. 1061 is 61 above
    // 1000, more than the burst and a whole second of play together. The last step rises from 3 by
    // 67 after two seconds, when 50 + 2 * 10 = 70 is allowed. It also shows that the burst used up
    // by the rise to 1050 is available again.
    const std::vector<Step> steps{
        {"a first score above the ceiling", 1001, 422},
        {"a first score at the ceiling", 1000, 200},
        {"a rise beyond the burst at once", 1061, 422},
        {"a rise within the burst", 1050, 200},
        {"a fall", 3, 200},
        {"a rise by the burst and two seconds of play", 3 + 50 + 17, 200, 2},
    };
    for (const Step& step : steps) {
        std::this_thread::sleep_for(std::chrono::seconds(step.secondsBefore));
        auto answer = Put(path, Record(step.score), k_secretA);
        ASSERT_TRUE(answer) << step.what;
        EXPECT_EQ(answer->status, step.status) << step.what << ": " << answer->body;
        if (step.status == 422) {
            // A missing "error" member reads as an empty string, in which "score" is not found, so
            // the check fails instead of throwing.
            EXPECT_NE(json::parse(answer->body).value("error", "").find("score"), std::string::npos)
                << step.what << ": " << answer->body;
        }
    }
    // 3 + 50 + 17, the last accepted step.
    EXPECT_EQ(GetJson(k_board + "/r1/score.json"), 70);
}

INSTANTIATE_TEST_SUITE_P(Storages, ServerAbuseTest,
                         ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

// What the HTTP layer does is the same whatever the storage: these run on SQLite.
class HttpAbuseTest : public ServerFixture {};

TEST_P(HttpAbuseTest, SlowClientsDoNotStallTheOthers) {
    Start({"--quiet"});
    ASSERT_EQ(Put(RecordPath(1), Record(10), k_secretA)->status, 200);
    // 500 clients from 100 addresses each begin a request and go on with it one byte at a time.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 500; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->Port(),
                                                       "127.0.1." + std::to_string(1 + i % 100)));
        // The blank line that ends the headers is left out, so the server never has a whole
        // request to answer.
        slow.back()->Send("GET /.json HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::atomic<bool> done = false;
    // Each X only lengthens an unfinished header line. From here until the join, this thread alone
    // uses the slow connections.
    std::thread drip([&] {
        while (!done) {
            for (auto& connection : slow)
                connection->Send("X");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    httplib::Client other(server->Url());
    // With these limits a stalled server gives an empty result after a few seconds instead of
    // hanging the test.
    other.set_connection_timeout(3);
    other.set_read_timeout(3);
    auto answer = other.Get(k_topTen.c_str());
    // The thread is stopped and joined before the first ASSERT: a failed ASSERT returns from the
    // test, and destroying a thread that is still joinable ends the whole program.
    done = true;
    drip.join();
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(json::parse(answer->body).at("r1").at("score"), 10);
}

TEST_P(HttpAbuseTest, ARequestHasADeadlineAndAnAddressFewConnections) {
    Start({"--quiet", "--request-seconds", "1", "--connections-per-address", "3"});
    // A request that never ends is cut off at its deadline.
    RawConnection endless(server->Port(), "127.0.0.5");
    // The body is announced as 100 bytes but the loop sends at most 30, so the request cannot end
    // by being complete.
    endless.Send("PUT " + RecordPath(1) + " HTTP/1.1\r\nContent-Length: 100\r\n\r\n");
    bool cut = false;
    // At most 30 rounds of 100 ms, three times the deadline of one second. A byte goes out in each
    // round, so a limit on idle time alone would not cut this request off.
    for (int i = 0; i < 30 && !cut; ++i) {
        endless.Send("{");
        cut = endless.ClosedWithin(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(cut) << "the request went on for 3 seconds";

    // These three send nothing at first; being open is enough to take all the places of their
    // address.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.0.6"));
    RawConnection oneTooMany(server->Port(), "127.0.0.6");
    EXPECT_TRUE(oneTooMany.ClosedWithin(std::chrono::seconds(2)));
    RawConnection elsewhere(server->Port(), "127.0.0.7");
    elsewhere.Send(RawConnection::Request("GET", "/.json"));
    EXPECT_EQ(elsewhere.Receive().status, 200);
    // The refusal must fall on the newcomer: a connection that already had its place is still
    // served.
    held[0]->Send(RawConnection::Request("GET", "/.json"));
    EXPECT_EQ(held[0]->Receive().status, 200);
}

TEST_P(HttpAbuseTest, EveryRequestIsLoggedWithItsAddressAndPrintably) {
    Start();
    ASSERT_TRUE(client->Get("/.json"));
    // The next request comes a while after the last one: its time must be its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // Holds a control character, DEL, a byte that is not valid UTF-8, and a backslash, which is
    // the character the log uses for its escapes.
    const std::string unprintable = "/a\x01\x7F\xFF\\.json";
    // One request has raw bytes in its target, one is no HTTP at all, and one is well formed but
    // its key decodes to a control character.
    for (const std::string& request :
         {"GET " + unprintable + " HTTP/1.1\r\nHost: x\r\n\r\n",
          std::string("\x16\x03\x01\r\n\r\n"), RawConnection::Request("GET", "/%01.json")}) {
        RawConnection connection(server->Port(), "127.0.0.9");
        connection.Send(request);
        EXPECT_EQ(connection.Receive().status, 400) << request;
    }
    // Once the server has stopped, no further line can be added to the log that is read next.
    server->Stop();
    const std::string log = server->Log();
    for (char raw : {'\x01', '\x7F', '\xFF', '\x16'})
        EXPECT_EQ(log.find(raw), std::string::npos) << "an unprintable byte reached the log";
    // Matches only the address used in the loop, so the first request is left out. The groups are
    // the method, the target and the time in milliseconds.
    const std::regex line(R"(127\.0\.0\.9 (\S+) (\S+) 400 \d+B ([0-9.]+)ms)");
    std::vector<std::string> targets;
    for (std::sregex_iterator match(log.begin(), log.end(), line), end; match != end; ++match) {
        targets.push_back((*match)[2]);
        // A time counted from the request before the pause would be at least 1500 ms.
        EXPECT_LT(std::stod((*match)[3]), 1000) << match->str();
    }
    EXPECT_EQ(targets.size(), 3u) << log;
    // Unprintable bytes appear as \x and two lower-case digits and a backslash is doubled, so an
    // escape cannot be mistaken for text the client sent.
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/a\\x01\\x7f\\xff\\\\.json"),
              targets.end())
        << log;
    // The target is logged as it was sent, with its percent escape not decoded.
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/%01.json"), targets.end()) << log;
}

// The parameter stays although there is only one storage, because the fixture's tests are written
// with TEST_P.
INSTANTIATE_TEST_SUITE_P(Sqlite, HttpAbuseTest, ::testing::Values(Backend::Sqlite),
                         [](const auto& info) { return BackendName(info.param); });

} // namespace
} // namespace ServerTests
