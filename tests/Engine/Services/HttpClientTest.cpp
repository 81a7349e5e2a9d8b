/*
 * Runs the curl client against a small HTTP server on this machine and checks what its operations
 * end as: a body, an error with a status, or a cancellation. Transfers progress on their own in
 * real time, while answers are picked up as the test steps frames, so most tests start a request
 * and then alternate frames with short sleeps. The two cancelling tests step no frames and watch
 * the server's counters instead.
 */
#include "Engine/Services/Desktop/CurlHttpClient.h"

#include "Engine/Core/Runtime.h"
#include "Support/LocalHttpServer.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Engine::AsyncOperation;
using Engine::HttpError;
using Engine::HttpResponse;
using ServiceTests::LocalHttpServer;

// The client is declared last and so destroyed first, while the server and the runtime it may
// still be using exist.
class HttpClientTest : public ::testing::Test {
protected:
    // Each route gives status, body, extra headers and a flag. The flag is set for /silent, which
    // takes a request and leaves it unanswered, as the time-out and cancelling tests need.
    HttpClientTest()
        : server({{"/picture.jpg", {200, "JPEGDATA", "", false}},
                  {"/moved", {302, "", "Location: /picture.jpg\r\n", false}},
                  {"/to-file", {302, "", "Location: file:///etc/hostname\r\n", false}},
                  {"/silent", {200, "", "", true}}}) {
        // curl obeys the proxy variables of the environment, and a proxy set there would otherwise
        // be asked for these local addresses.
        folder.Environment().Set("NO_PROXY", "127.0.0.1");
    }

    // Steps frames (in real time, since the transfer runs on its own) until the operation is done.
    template <class T> void StepUntilDone(const AsyncOperation<T>& operation) {
        // A thousand frames with 10 ms of sleep each bound the wait at a little over ten seconds.
        // The assertion below leaves this helper and not the test, so callers check the outcome
        // themselves.
        for (int frame = 0; frame < 1000 && !operation.IsDone(); ++frame) {
            runtime.Step(0.01);
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(operation.IsDone());
    }
    // Takes a failed operation, since there must be an exception to rethrow; rethrowing is how its
    // type is found. The -1 matches no expected status, so another kind of error also fails the
    // caller's comparison.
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
    // One more frame leaves room for a continuation that runs later than the answer itself.
    runtime.Step(0.01);
    ASSERT_TRUE(operation.IsSucceeded());
    EXPECT_EQ(operation.Result().statusCode, 200);
    EXPECT_EQ(body, "JPEGDATA") << "the redirect was followed";
    // Frames are stepped on this thread, so equal ids mean that the continuation ran here and not
    // where the transfer did.
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, FailuresAreErrorsWithTheirStatus) {
    struct Case {
        std::string url;
        // 0 stands for a failure without a final HTTP status. /to-file reports 0 too, although the
        // server did answer it with a 302.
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
    // The name needs escaping in a URL: a bare # would begin the fragment, a bare % would begin an
    // escape, and the space and the two bytes of the é are not allowed as they are.
    auto file = folder.Root() / "Image Categories" / "caf\xC3\xA9 #1%.jpg";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the request starts.
    std::ofstream(file, std::ios::binary) << "cached bytes";
    auto found = client.Get(Engine::HttpClient::FileUrl(file), 5s);
    // An absent file must be a failure, not a success with an empty body.
    auto missing = client.Get(Engine::HttpClient::FileUrl(folder.Root() / "absent.jpg"), 5s);
    StepUntilDone(found);
    StepUntilDone(missing);
    ASSERT_TRUE(found.IsSucceeded());
    EXPECT_EQ(std::string(found.Result().body.begin(), found.Result().body.end()), "cached bytes");
    EXPECT_TRUE(missing.IsFaulted());
}

// bytes zeros, gzip-compressed: about a thousandth of their size.
std::string GzippedZeros(std::size_t bytes) {
    // The braces set zalloc, zfree and opaque to null, which zlib reads as a request for its own
    // allocator.
    z_stream stream{};
    // 15 is the largest window, and adding 16 selects the gzip wrapper in place of zlib's, to
    // match the Content-Encoding header sent with it.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY),
              Z_OK);
    // One MiB of zeros is fed again for each chunk, so 64 MiB of input never has to be in memory
    // at once.
    const std::vector<Bytef> zeros(1 << 20, 0);
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    for (std::size_t left = bytes; left > 0 || stream.avail_in > 0;) {
        if (stream.avail_in == 0) {
            const std::size_t chunk = std::min(left, zeros.size());
            stream.next_in = const_cast<Bytef*>(zeros.data());
            stream.avail_in = uInt(chunk);
            left -= chunk;
        }
        // A completely filled buffer may mean that more output is waiting, so deflate is called
        // again until it leaves room.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            // left was already reduced by the current chunk, so the last chunk is the one sent
            // with Z_FINISH, which also writes the gzip trailer. For 1000 bytes that is the first
            // call.
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer.begin(), buffer.end() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

TEST_F(HttpClientTest, ABodyLargerThanTheBoundFailsOnceItIsDecompressed) {
    constexpr std::size_t k_bomb = 64 << 20;
    LocalHttpServer packed({{"/bomb", {200, GzippedZeros(k_bomb), "Content-Encoding: gzip\r\n"}},
                            {"/small", {200, GzippedZeros(1000), "Content-Encoding: gzip\r\n"}}});
    struct Case {
        std::string path;
        std::size_t bound;
        bool succeeds;
    };
    // The bound counts decompressed bytes: 1000 zeros travel as far fewer than 999 bytes, yet a
    // bound of 999 refuses them. The first case also requires the default bound to be below 64
    // MiB.
    const Case cases[] = {
        {"/bomb", Engine::HttpClient::k_defaultMaxBodyBytes, false},
        {"/bomb", k_bomb, true},
        {"/small", 1000, true}, // exactly the bound
        {"/small", 999, false},
    };
    for (const Case& c : cases) {
        auto operation = client.Get(packed.Url(c.path), 10s, c.bound);
        StepUntilDone(operation);
        const std::string name = c.path + " within " + std::to_string(c.bound);
        ASSERT_EQ(operation.IsSucceeded(), c.succeeds) << name;
        if (c.succeeds) {
            EXPECT_EQ(operation.Result().body.size(), c.path == "/bomb" ? k_bomb : 1000u) << name;
            continue;
        }
        try {
            std::rethrow_exception(operation.Error());
        } catch (const HttpError& error) {
            // The message names the bound, which tells this failure from a time-out or a broken
            // transfer.
            EXPECT_NE(std::string(error.what()).find("larger than " + std::to_string(c.bound)),
                      std::string::npos)
                << error.what();
        }
    }
    // Without a bound of its own a request gets the default one.
    auto operation = client.Get(packed.Url("/bomb"), 10s);
    StepUntilDone(operation);
    EXPECT_TRUE(operation.IsFaulted());
}

TEST_F(HttpClientTest, GivesUpAtTheTimeOut) {
    auto operation = client.Get(server.Url("/silent"), 200ms);
    StepUntilDone(operation);
    EXPECT_TRUE(operation.IsFaulted());
    // A request that timed out is not sent again.
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(HttpClientTest, ShutdownCancelsWhatIsStillRunning) {
    // This client hides the fixture's, so that the test can choose the moment of its destruction.
    auto client = std::make_unique<Engine::CurlHttpClient>();
    auto silent = client->Get(server.Url("/silent"), 60s);
    auto queued = client->Get(server.Url("/picture.jpg"), 60s);
    // Waits up to five seconds for a request to reach the server, so that the shutdown meets a
    // running transfer and not just a queued one.
    for (int i = 0; i < 500 && server.RequestCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    // No frame is stepped afterwards, so the destructor itself must have settled both operations
    // by the time it returns.
    client.reset();
    EXPECT_TRUE(silent.IsCanceled());
    // The picture may have arrived or been cancelled by then; what counts is that nobody is left
    // waiting.
    EXPECT_TRUE(queued.IsDone());
}

TEST_F(HttpClientTest, ACallerCanCancelItsRequest) {
    auto operation = client.Get(server.Url("/silent"), 60s);
    for (int i = 0; i < 500 && server.RequestCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    // Cancelling the operation is the whole signal; the client has to notice it and stop the
    // transfer.
    operation.SetCanceled();
    // The abort is awaited without stepping frames, and for five seconds at most, so the 60 second
    // time-out cannot be what closed the connection.
    for (int i = 0; i < 500 && server.AbandonedCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(server.AbandonedCount(), 1) << "the transfer was aborted, closing its connection";
    EXPECT_TRUE(operation.IsCanceled());
}

} // namespace
