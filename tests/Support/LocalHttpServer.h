#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for tests of what downloads. Each route
// answers with a status, headers and a body, after a delay when it has one; a route marked
// silent accepts the request and never answers (until the server stops), for time-outs and
// cancellation.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ServiceTests {

class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        std::string extraHeaders; // each line ending with "\r\n"
        bool silent = false;
        int delayMilliseconds = 0; // before the answer
    };

    explicit LocalHttpServer(std::map<std::string, Route> routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    // The base URL, without a final '/'.
    std::string Url() const { return Url(""); }
    int RequestCount() const { return m_requests; }
    // Silent requests whose client closed the connection while waiting for the answer.
    int AbandonedCount() const { return m_abandoned; }

private:
    void Accept();
    void Serve(int connection);

    std::map<std::string, Route> m_routes;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<int> m_requests = 0;
    std::atomic<int> m_abandoned = 0;
    std::mutex m_mutex;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};

} // namespace ServiceTests
