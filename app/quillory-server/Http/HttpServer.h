#pragma once
// HTTP/1.1 over TCP, asynchronous (Boost.Beast on Boost.Asio): a few threads run every
// connection, and a connection costs a socket and a buffer, not a thread, until its request has
// fully arrived. So a client that sends slowly, or not at all, holds no one up:
//
// - each request has a deadline for its headers and body (408 once it passes), and a
//   connection waits a while for its next request, then closes;
// - a client address has at most so many connections open at once (a trusted proxy, which
//   carries many clients, has no such cap); one more is closed at once;
// - headers and bodies past their limits are refused (431, 413), and what is no HTTP (400).
//
// A whole request goes to the handler on one of those threads; the handler must not block it.
// It answers through Respond, at once or later from any thread (work that blocks goes to a
// thread of the handler's own). Every request is written to the request log (RequestLog).
#include "Http/HttpMessages.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillory::Server {

struct HttpServerSettings {
    std::string address = "127.0.0.1";
    int port = 8787;
    int threads = 0; // 0: as many as there are cores this process may run on, at most 8
    std::chrono::milliseconds requestDeadline{10000};
    std::chrono::milliseconds idleTimeout{5000};
    int connectionsPerAddress = 64;
    std::size_t maxHeaderBytes = 8192;
    std::size_t maxBodyBytes = 4096;
    std::vector<std::string> trustedProxies;
    bool requestLog = true;
};

class HttpServer {
public:
    // Call once, from any thread; before the server is destroyed.
    using Respond = std::function<void(HttpResponse)>;
    using Handler = std::function<void(HttpRequest request, Respond respond)>;

    HttpServer(HttpServerSettings settings, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the address; the port bound (the chosen one for port 0). Throws when it cannot.
    int Bind();
    // Serves until Stop() (from any thread).
    void Run();
    void Stop();

private:
    struct State;
    class Connection;
    std::unique_ptr<State> m_state;
};

} // namespace Quillory::Server
