#pragma once
// One TCP connection to a local server, byte by byte, from a loopback source address of the
// test's choosing (127.0.0.x): for clients that a ready-made HTTP client cannot play, such as one
// that sends a request slowly, sends bytes that are no HTTP, or comes from another address.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace ServiceTests {

class RawConnection {
public:
    struct Answer {
        int status = 0; // 0: the connection closed, or nothing whole came in time
        std::string head;
        std::string body;
    };

    // Connects to 127.0.0.1:port from `from`; throws when it cannot.
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // An HTTP/1.1 request with these header lines ("Name: value") and body.
    static std::string Request(const std::string& method, const std::string& target,
                               const std::vector<std::string>& headers = {},
                               const std::string& body = {});

    // False once the connection is broken.
    bool Send(std::string_view bytes);
    // The next answer (its head and the body its Content-Length gives).
    Answer Receive(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // True when the server closes the connection within the timeout (what it sent first is
    // read and dropped).
    bool ClosedWithin(std::chrono::milliseconds timeout);

private:
    enum class Arrival { Bytes, Closed, Nothing };
    // Appends what arrives before the deadline.
    Arrival ReadMore(std::chrono::steady_clock::time_point deadline);

    int m_socket = -1;
    std::string m_received;
};

} // namespace ServiceTests
