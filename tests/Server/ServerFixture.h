#pragma once
// A quillory-server on a fresh storage of each kind for one test, and the requests the tests
// make of it.
#include "ServerBackends.h"
#include "Support/RawConnection.h"
#include "Support/ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ServerTests {

inline const std::string k_secretA = "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1";
inline const std::string k_secretB = "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2";
inline const std::string k_board = "/leaderboard_v2/alltime";
inline const std::string k_topTen = k_board + ".json?orderBy=%22score%22&limitToLast=10";

// The JSON text of a leaderboard record.
std::string Record(std::int64_t score, const std::string& name = "Ann", int type = 0);
// A secret of its own for each number.
std::string SecretOf(int device);

class ServerFixture : public ::testing::TestWithParam<Backend> {
protected:
    ServerFixture() : database(NewDatabase(GetParam(), folder)) {}

    void Start(std::vector<std::string> extra = {});

    httplib::Result Put(const std::string& path, const std::string& body,
                        const std::string& secret);
    // A write from another client address, optionally naming a client in X-Forwarded-For.
    ServiceTests::RawConnection::Answer PutFrom(const std::string& address, const std::string& path,
                                                const std::string& body, const std::string& secret,
                                                const std::string& forwardedFor = {});
    nlohmann::json GetJson(const std::string& target);
    nlohmann::json Top(int limit);

    ServiceTests::ServiceTestFolder folder;
    std::string database;
    std::unique_ptr<ServiceTests::ServerProcess> server;
    std::unique_ptr<httplib::Client> client;
};

} // namespace ServerTests
