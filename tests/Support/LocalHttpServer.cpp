/*
 * Serves canned answers on the loopback interface, with one thread accepting and one more per
 * connection. The constructor binds before it starts Accept, which passes each new socket to
 * Serve. Serve reads the request, looks up its path and replies or stays silent. Waits check
 * m_stopping, which lets the destructor join the threads.
 */
#include "Support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace ServiceTests {

namespace {

// Waits for the socket to be readable; false when the server stops first.
bool WaitReadable(int socket, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd entry{socket, POLLIN, 0};
        // The 20 ms limit is what gets the stop flag looked at again. A peer closing its end also
        // counts as readable.
        if (poll(&entry, 1, 20) > 0)
            return true;
    }
    return false;
}

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, Route> routes)
    : m_routes(std::move(routes)) {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at 0, so bind picks a free one and getsockname writes it back into
    // address.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(m_listener, 16) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot start the local HTTP server");
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { Accept(); });
}

LocalHttpServer::~LocalHttpServer() {
    m_stopping = true;
    // The acceptor goes first: once it has ended nothing appends to m_connections, so the loop
    // needs no lock.
    m_acceptor.join();
    for (auto& connection : m_connections)
        connection.join();
    close(m_listener);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LocalHttpServer::Accept() {
    while (WaitReadable(m_listener, m_stopping)) {
        int connection = accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        std::lock_guard lock(m_mutex);
        m_connections.emplace_back([this, connection] { Serve(connection); });
    }
}

void LocalHttpServer::Serve(int connection) {
    std::string request;
    char buffer[4096];
    // Headers may arrive in pieces, so reading goes on until the blank line that ends them.
    while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(connection, m_stopping)) {
        ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        request.append(buffer, std::size_t(received));
    }
    ++m_requests;
    // "GET /path HTTP/1.1"
    std::size_t start = request.find(' ') + 1;
    // For "GET /a HTTP/1.1" start is 4 and the next space is at 6, giving "/a". If nothing was
    // received, find's npos + 1 wraps to 0 and the path is empty.
    std::string path = request.substr(start, request.find(' ', start) - start);
    auto route = m_routes.find(path);
    Route answer = route != m_routes.end() ? route->second : Route{404, "no such route", "", false};
    if (answer.silent) {
        if (WaitReadable(connection, m_stopping)) // the client gave up before the server stopped
            ++m_abandoned;
    } else {
        // Sleeping in 10 ms slices keeps a long delay from holding up the destructor. A delay of
        // 25 takes three slices, so about 30 ms.
        for (int waited = 0; waited < answer.delayMilliseconds && !m_stopping; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string response =
            "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
            "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n" +
            answer.extraHeaders + "Connection: close\r\n\r\n" + answer.body;
        // Without MSG_NOSIGNAL, a client that has already hung up could end the whole test process
        // with SIGPIPE.
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    }
    close(connection);
}

} // namespace ServiceTests
