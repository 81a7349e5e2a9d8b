// The HTTP layer's stop: whenever it comes (before the server runs, while it starts, while a
// request waits for its answer), the server ends, answering what is in progress and closing
// the rest.
#include "Http/HttpServer.h"

#include "Support/RawConnection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

namespace ServerTests {
namespace {

using Quillory::Server::HttpRequest;
using Quillory::Server::HttpResponse;
using Quillory::Server::HttpServer;
using Quillory::Server::HttpServerSettings;
using ServiceTests::RawConnection;

// Runs `work` on a thread of its own. A server that does not stop cannot be taken back, so
// when the work has not returned in time the test program ends with the failure.
void EndsWithin(std::chrono::seconds limit, const char* what, std::function<void()> work) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    if (done.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "FAILED: %s did not end within %llds\n", what,
                     static_cast<long long>(limit.count()));
        std::abort();
    }
    worker.join();
    done.get();
}

HttpServerSettings Settings() {
    HttpServerSettings settings;
    settings.port = 0;
    settings.threads = 2;
    settings.requestLog = false;
    return settings;
}

void AnswerAtOnce(HttpRequest, HttpServer::Respond respond) {
    respond(HttpResponse::Json(200, "{}"));
}

TEST(HttpServerStopTest, AStopBeforeOrWhileItStartsEndsIt) {
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        HttpServer server(Settings(), AnswerAtOnce);
        server.Bind();
        if (round % 2 == 0) {
            // Stopped between binding and running: the stop waits for the run.
            server.Stop();
            EndsWithin(std::chrono::seconds(10), "a run after a stop", [&] { server.Run(); });
        } else {
            EndsWithin(std::chrono::seconds(10), "a run stopped as it starts", [&] {
                std::thread stopper([&] { server.Stop(); });
                server.Run();
                stopper.join();
            });
        }
    }
}

TEST(HttpServerStopTest, AStopAnswersTheRequestInProgressAndClosesTheRest) {
    std::mutex mutex;
    std::vector<HttpServer::Respond> waiting; // answered later by the test
    std::atomic<bool> arrived = false;
    HttpServer server(Settings(), [&](HttpRequest request, HttpServer::Respond respond) {
        if (request.target != "/slow")
            return AnswerAtOnce(std::move(request), std::move(respond));
        std::lock_guard lock(mutex);
        waiting.push_back(std::move(respond));
        arrived = true;
    });
    const int port = server.Bind();
    std::thread running([&] { server.Run(); });

    RawConnection idle(port), arriving(port), inProgress(port);
    idle.Send(RawConnection::Request("GET", "/"));
    ASSERT_EQ(idle.Receive().status, 200);
    arriving.Send("GET / HTTP/1.1\r\nHost: x\r\n");
    inProgress.Send(RawConnection::Request("GET", "/slow"));
    for (int i = 0; i < 500 && !arrived; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(arrived) << "the slow request never reached the handler";

    server.Stop();
    EXPECT_TRUE(idle.ClosedWithin(std::chrono::seconds(2))) << "a connection between requests";
    EXPECT_TRUE(arriving.ClosedWithin(std::chrono::seconds(2))) << "a request still arriving";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(waiting.size(), 1u);
        // Each answer is given once and let go, as the server's own handlers do: an answer
        // kept holds its connection open.
        for (HttpServer::Respond& respond : std::exchange(waiting, {}))
            respond(HttpResponse::Json(200, R"({"late":true})"));
    }
    const RawConnection::Answer answer = inProgress.Receive();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, R"({"late":true})");
    // At once, not after the time a stop gives the requests in progress.
    EndsWithin(std::chrono::seconds(3), "a run with its last answer sent", [&] { running.join(); });
}

} // namespace
} // namespace ServerTests
