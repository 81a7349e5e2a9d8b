#include "Engine/Services/Desktop/CurlHttpClient.h"

#include "Engine/Core/Runtime.h"
#include "LocalHttpServer.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Engine::AsyncOperation;
using Engine::HttpError;
using Engine::HttpResponse;
using ServiceTests::LocalHttpServer;

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest()
        : server({{"/picture.jpg", {200, "JPEGDATA", "", false}},
                  {"/moved", {302, "", "Location: /picture.jpg\r\n", false}},
                  {"/to-file", {302, "", "Location: file:///etc/hostname\r\n", false}},
                  {"/silent", {200, "", "", true}}}) {
        folder.Environment().Set("NO_PROXY", "127.0.0.1");
    }

    // Steps frames (in real time, since the transfer runs on its own) until the operation is done.
    template <class T> void StepUntilDone(const AsyncOperation<T>& operation) {
        for (int frame = 0; frame < 1000 && !operation.IsDone(); ++frame) {
            runtime.Step(0.01);
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(operation.IsDone());
    }
    static long StatusOf(const AsyncOperation<HttpResponse>& operation) {
        try {
            std::rethrow_exception(operation.Error());
        } catch (const HttpError& error) {
            return error.StatusCode();
        } catch (...) {
            ADD_FAILURE() << "not an HttpError";
        }
        return -1;
    }

    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    LocalHttpServer server;
    Engine::CurlHttpClient client;
};

TEST_F(HttpClientTest, DeliversTheBodyOnTheMainThread) {
    auto operation = client.Get(server.Url("/moved"), 5s);
    std::thread::id continuedOn;
    std::string body;
    operation.ContinueWith([&](const AsyncOperation<HttpResponse>& done) {
        continuedOn = std::this_thread::get_id();
        body.assign(done.Result().body.begin(), done.Result().body.end());
    });
    StepUntilDone(operation);
    runtime.Step(0.01);
    ASSERT_TRUE(operation.IsSucceeded());
    EXPECT_EQ(operation.Result().statusCode, 200);
    EXPECT_EQ(body, "JPEGDATA") << "the redirect was followed";
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, FailuresAreErrorsWithTheirStatus) {
    struct Case {
        std::string url;
        long status;
    };
    std::string closedPort = "http://127.0.0.1:1/x"; // nothing listens on port 1
    const Case cases[] = {
        {server.Url("/missing"), 404}, {closedPort, 0},
        {server.Url("/to-file"), 0}, // redirects may not leave http and https
        {"ftp://127.0.0.1/x", 0},      {"not a url", 0},
    };
    for (const Case& c : cases) {
        auto operation = client.Get(c.url, 5s);
        StepUntilDone(operation);
        EXPECT_TRUE(operation.IsFaulted()) << c.url;
        EXPECT_EQ(StatusOf(operation), c.status) << c.url;
    }
}

TEST_F(HttpClientTest, ReadsFileUrls) {
    auto file = folder.Root() / "Image Categories" / "caf\xC3\xA9 #1%.jpg";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "cached bytes";
    auto found = client.Get(Engine::HttpClient::FileUrl(file), 5s);
    auto missing = client.Get(Engine::HttpClient::FileUrl(folder.Root() / "absent.jpg"), 5s);
    StepUntilDone(found);
    StepUntilDone(missing);
    ASSERT_TRUE(found.IsSucceeded());
    EXPECT_EQ(std::string(found.Result().body.begin(), found.Result().body.end()), "cached bytes");
    EXPECT_TRUE(missing.IsFaulted());
}

TEST_F(HttpClientTest, GivesUpAtTheTimeOut) {
    auto operation = client.Get(server.Url("/silent"), 200ms);
    StepUntilDone(operation);
    EXPECT_TRUE(operation.IsFaulted());
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(HttpClientTest, ShutdownCancelsWhatIsStillRunning) {
    auto client = std::make_unique<Engine::CurlHttpClient>();
    auto silent = client->Get(server.Url("/silent"), 60s);
    auto queued = client->Get(server.Url("/picture.jpg"), 60s);
    for (int i = 0; i < 500 && server.RequestCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    client.reset();
    EXPECT_TRUE(silent.IsCanceled());
    EXPECT_TRUE(queued.IsDone());
}

TEST_F(HttpClientTest, ACallerCanCancelItsRequest) {
    auto operation = client.Get(server.Url("/silent"), 60s);
    for (int i = 0; i < 500 && server.RequestCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    operation.SetCanceled();
    for (int i = 0; i < 500 && server.AbandonedCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(server.AbandonedCount(), 1) << "the transfer was aborted, closing its connection";
    EXPECT_TRUE(operation.IsCanceled());
}

} // namespace
