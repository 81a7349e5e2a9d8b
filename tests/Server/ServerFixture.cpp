/*
 * Runs a server process on the test's database and sends it the requests the tests are made of.
 * Start has to come first, because the other methods use the server and client it creates. Put and
 * GetJson go through that one HTTP client, while PutFrom opens a raw connection of its own to
 * choose the address it comes from.
 */
#include "ServerFixture.h"

namespace ServerTests {

using nlohmann::json;

std::string Record(std::int64_t score, const std::string& name, int type) {
    return json{{"score", score}, {"data", {{"username", name}, {"type", type}}}}.dump();
}

// Pads the number to 32 characters, so device 7 gets 31 times s and a 7, and different devices get
// different secrets.
std::string SecretOf(int device) {
    std::string number = std::to_string(device);
    return std::string(32 - number.size(), 's') + number;
}

void ServerFixture::Start(std::vector<std::string> extra) {
    std::vector<std::string> arguments{"--database", database};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    // The old server is let go before the new one starts, so the two never share the database.
    client.reset();
    server.reset();
    server = std::make_unique<ServiceTests::ServerProcess>(arguments);
    client = std::make_unique<httplib::Client>(server->Url());
}

httplib::Result ServerFixture::Put(const std::string& path, const std::string& body,
                                   const std::string& secret) {
    httplib::Headers headers;
    if (!secret.empty())
        headers.emplace("Authorization", "Bearer " + secret);
    return client->Put(path.c_str(), headers, body, "application/json");
}

ServiceTests::RawConnection::Answer
ServerFixture::PutFrom(const std::string& address, const std::string& path, const std::string& body,
                       const std::string& secret, const std::string& forwardedFor) {
    ServiceTests::RawConnection connection(server->Port(), address);
    std::vector<std::string> headers{"Authorization: Bearer " + secret,
                                     "Content-Type: application/json"};
    if (!forwardedFor.empty())
        headers.push_back("X-Forwarded-For: " + forwardedFor);
    connection.Send(ServiceTests::RawConnection::Request("PUT", path, headers, body));
    return connection.Receive();
}

json ServerFixture::GetJson(const std::string& target) {
    auto answer = client->Get(target.c_str());
    EXPECT_TRUE(answer) << target;
    // EXPECT_TRUE does not end the function, so this keeps the empty result from being
    // dereferenced.
    if (!answer)
        return nullptr;
    EXPECT_EQ(answer->status, 200) << target << ": " << answer->body;
    return json::parse(answer->body);
}

json ServerFixture::Top(int limit) {
    return GetJson(k_board + ".json?orderBy=%22score%22&limitToLast=" + std::to_string(limit));
}

} // namespace ServerTests
