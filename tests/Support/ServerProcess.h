#pragma once
// A quillory-server process for one test, on a free loopback port. Its standard error (the
// request log) goes to a file that the test can read. Stopped with SIGTERM when the object goes;
// Kill() ends it the hard way, as a crash or a power cut would.
#include <filesystem>
#include <string>
#include <vector>

namespace ServiceTests {

class ServerProcess {
public:
    // Starts the server with these arguments and --port 0; waits until it listens. Throws when
    // it does not.
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // "http://127.0.0.1:<port>"
    const std::string& Url() const { return m_url; }
    int Port() const { return m_port; }
    void Kill();
    // Stops with SIGTERM; the exit status (-1 when it did not exit by itself).
    int Stop();
    std::string Log() const;

    static std::filesystem::path Binary();

private:
    int m_pid = -1;
    int m_port = 0;
    std::string m_url;
    std::filesystem::path m_logFile;
};

} // namespace ServiceTests
