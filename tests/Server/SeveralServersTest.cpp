// Three quillory-server processes on one PostgreSQL database, reached the way a reverse proxy
// would reach them, one after the other: they share write rights and allowances, show each
// other's writes in the order of the scores, and a killed one loses no acknowledged write.
#include "ServerFixture.h"

#include <array>
#include <atomic>
#include <thread>

namespace ServerTests {
namespace {

using nlohmann::json;
using ServiceTests::ServerProcess;

class ThreeServers {
public:
    explicit ThreeServers(std::vector<std::string> arguments) {
        for (std::size_t i = 0; i < m_servers.size(); ++i) {
            m_servers[i] = std::make_unique<ServerProcess>(arguments);
            m_running[i] = true;
        }
    }

    // Round robin over the servers still running: each call goes to the next one.
    int Next() {
        for (;;) {
            int index = m_next++ % int(m_servers.size());
            if (m_running[index])
                return index;
        }
    }
    httplib::Client Client(int index) const { return httplib::Client(m_servers[index]->Url()); }
    httplib::Result Put(const std::string& path, int score, const std::string& secret,
                        int index = -1) {
        return Client(index < 0 ? Next() : index)
            .Put(path.c_str(), {{"Authorization", "Bearer " + secret}}, Record(score),
                 "application/json");
    }
    // From any thread: the others see it stopped before it is.
    void Kill(int index) {
        m_running[index] = false;
        m_servers[index]->Kill();
    }
    bool IsRunning(int index) const { return m_running[index]; }

    // Waits until every server still running answers the top 10 as the scores say: the keys,
    // lowest first, each with its score.
    void ExpectTop(const std::vector<std::pair<std::string, int>>& expected) {
        for (int index = 0; index < int(m_servers.size()); ++index) {
            if (!m_running[index])
                continue;
            std::vector<std::pair<std::string, int>> seen;
            auto client = Client(index);
            for (int attempt = 0; attempt < 100 && seen != expected; ++attempt) {
                if (attempt > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                auto answer = client.Get(k_topTen.c_str());
                seen.clear();
                if (!answer || answer->status != 200)
                    continue;
                const auto top = nlohmann::ordered_json::parse(answer->body);
                for (const auto& [key, record] : top.items())
                    seen.emplace_back(key, record.at("score").get<int>());
            }
            EXPECT_EQ(seen, expected) << "server " << index;
        }
    }

private:
    std::array<std::unique_ptr<ServerProcess>, 3> m_servers;
    std::array<std::atomic<bool>, 3> m_running{};
    std::atomic<int> m_next = 0;
};

class SeveralServersTest : public ::testing::Test {
protected:
    std::vector<std::string> Arguments(std::vector<std::string> extra) const {
        extra.insert(extra.begin(), {"--database", database, "--quiet"});
        return extra;
    }

    ServiceTests::ServiceTestFolder folder;
    const std::string database = NewDatabase(Backend::Postgres, folder);
};

TEST_F(SeveralServersTest, ShareRightsAllowancesAndTheOrderOfTheBoard) {
    ThreeServers servers(
        Arguments({"--write-burst", "3", "--write-rate", "0", "--new-records-per-hour", "4"}));
    const std::string a = k_board + "/dev-a.json";
    ASSERT_EQ(servers.Put(a, 10, k_secretA, 0)->status, 200);
    // The record is device A's through every server.
    EXPECT_EQ(servers.Put(a, 99, k_secretB, 1)->status, 403);
    EXPECT_EQ(servers.Put(a, 99, k_secretB, 2)->status, 403);
    // One allowance for the device, wherever its writes go.
    EXPECT_EQ(servers.Put(a, 20, k_secretA, 1)->status, 200);
    EXPECT_EQ(servers.Put(a, 30, k_secretA, 2)->status, 200);
    EXPECT_EQ(servers.Put(a, 40, k_secretA, 0)->status, 429);
    // One count of new records for the address: device A made one, three more may come.
    const std::vector<std::pair<std::string, int>> others{{"d1", 5}, {"d2", 50}, {"d3", 25}};
    for (std::size_t d = 0; d < others.size(); ++d)
        EXPECT_EQ(
            servers
                .Put(k_board + "/" + others[d].first + ".json", others[d].second, SecretOf(int(d)))
                ->status,
            200);
    EXPECT_EQ(servers.Put(k_board + "/d4.json", 1, SecretOf(9))->status, 429);
    servers.ExpectTop({{"d1", 5}, {"d3", 25}, {"dev-a", 30}, {"d2", 50}});
    // Moves through one server show through all.
    ASSERT_EQ(servers.Put(k_board + "/d1.json", 60, SecretOf(0), 2)->status, 200);
    ASSERT_EQ(servers.Put(k_board + "/d2.json", 1, SecretOf(1), 0)->status, 200);
    servers.ExpectTop({{"d2", 1}, {"d3", 25}, {"dev-a", 30}, {"d1", 60}});
}

TEST_F(SeveralServersTest, AKilledServerLosesNoAcknowledgedWrite) {
    ThreeServers servers(Arguments({"--write-burst", "1000000"}));
    constexpr int k_writers = 6;
    std::array<std::atomic<int>, k_writers> acknowledged{}, attempted{};
    std::atomic<bool> stop = false;
    std::vector<std::thread> writers;
    for (int w = 0; w < k_writers; ++w)
        writers.emplace_back([&, w] {
            const std::string path = k_board + "/w" + std::to_string(w) + ".json";
            for (int score = 1; !stop; ++score) {
                attempted[w] = score;
                // Each write goes to the next server; one that fails goes again to another.
                for (int tries = 0; tries < 3; ++tries) {
                    int index = servers.Next();
                    auto written = servers.Put(path, score, SecretOf(w), index);
                    if (written && written->status == 200) {
                        acknowledged[w] = score;
                        break;
                    }
                    if (written || servers.IsRunning(index)) {
                        ADD_FAILURE()
                            << "writer " << w << ": "
                            << (written ? written->body : httplib::to_string(written.error()));
                        stop = true;
                        return;
                    }
                }
            }
        });
    auto everyWriterReached = [&](int score) {
        for (int i = 0; i < 500; ++i) {
            bool all = true;
            for (auto& a : acknowledged)
                all = all && a >= score;
            if (all)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    ASSERT_TRUE(everyWriterReached(20));
    servers.Kill(1);
    int atKill = 0;
    for (auto& a : acknowledged)
        atKill = std::max(atKill, a.load());
    EXPECT_TRUE(everyWriterReached(atKill + 20)) << "the writes stopped with the server";
    stop = true;
    for (auto& writer : writers)
        writer.join();

    std::vector<std::pair<std::string, int>> expected;
    for (int w = 0; w < k_writers; ++w) {
        // The last write was acknowledged (nothing was in progress when the writers stopped).
        EXPECT_EQ(acknowledged[w], attempted[w]) << "writer " << w;
        json stored = json::parse(
            servers.Client(0)
                .Get(("/leaderboard_v2/alltime/w" + std::to_string(w) + "/score.json").c_str())
                ->body);
        EXPECT_EQ(stored, acknowledged[w].load()) << "writer " << w;
        expected.emplace_back("w" + std::to_string(w), acknowledged[w]);
    }
    std::sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) {
        return std::tie(x.second, x.first) < std::tie(y.second, y.first);
    });
    servers.ExpectTop(expected);
}

} // namespace
} // namespace ServerTests
