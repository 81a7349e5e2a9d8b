/*
 * Plays a bare HTTP/1.1 client over one blocking IPv4 socket. Request only builds text, so a
 * caller can pass it to Send whole or in pieces. Receive and ClosedWithin both draw on ReadMore,
 * which appends to one shared buffer, and both turn their timeout into a single deadline that
 * covers all the reads of the call.
 */
#include "Support/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace ServiceTests {

RawConnection::RawConnection(int port, const std::string& from) {
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(std::uint16_t(port));
    // The bind must precede the connect, since it fixes the source address; the source port stays
    // 0, so the system picks a free one.
    if (m_socket < 0 || inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 ||
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr) != 1 ||
        bind(m_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        connect(m_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        // A constructor that throws gets no destructor call, so the socket is closed here.
        if (m_socket >= 0)
            close(m_socket);
        throw std::runtime_error("cannot connect from " + from + " to port " +
                                 std::to_string(port));
    }
}

RawConnection::~RawConnection() {
    close(m_socket);
}

std::string RawConnection::Request(const std::string& method, const std::string& target,
                                   const std::vector<std::string>& headers,
                                   const std::string& body) {
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const std::string& header : headers)
        request += header + "\r\n";
    // A PUT with an empty body still states its length, as "Content-Length: 0".
    if (!body.empty() || method == "PUT")
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return request + "\r\n" + body;
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL makes a broken
        // connection an error instead of a SIGPIPE that would end the process.
        ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

RawConnection::Arrival RawConnection::ReadMore(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{m_socket, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0)
        return Arrival::Nothing;
    char buffer[4096];
    ssize_t got = recv(m_socket, buffer, sizeof buffer, 0);
    if (got <= 0)
        return Arrival::Closed;
    m_received.append(buffer, std::size_t(got));
    return Arrival::Bytes;
}

RawConnection::Answer RawConnection::Receive(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t headEnd;
    // Bytes left from an earlier call are searched before the socket is read. A timeout leaves
    // them in place, so a later call can complete the answer.
    while ((headEnd = m_received.find("\r\n\r\n")) == std::string::npos)
        if (ReadMore(deadline) != Arrival::Bytes)
            return {};
    Answer answer;
    answer.head = m_received.substr(0, headEnd);
    std::size_t length = 0;
    // Starting at the first line break skips the status line.
    for (std::size_t at = answer.head.find("\r\n"); at != std::string::npos;
         at = answer.head.find("\r\n", at + 2)) {
        constexpr std::string_view name = "content-length:";
        std::string line = answer.head.substr(at + 2, name.size());
        for (char& c : line)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (line == name)
            length = std::strtoul(answer.head.c_str() + at + 2 + name.size(), nullptr, 10);
    }
    while (m_received.size() < headEnd + 4 + length)
        if (ReadMore(deadline) != Arrival::Bytes)
            return {};
    answer.body = m_received.substr(headEnd + 4, length);
    // Whatever follows the body stays as the start of the next answer.
    m_received.erase(0, headEnd + 4 + length);
    // In "HTTP/1.1 200 OK" the space is at 8, so the number is read from 9.
    answer.status = std::atoi(answer.head.c_str() + answer.head.find(' ') + 1);
    return answer;
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Arrival arrival;
    while ((arrival = ReadMore(deadline)) == Arrival::Bytes)
        m_received.clear();
    return arrival == Arrival::Closed;
}

} // namespace ServiceTests
