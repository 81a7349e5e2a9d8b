/*
 * Forks the server as a child and reads its standard output through a pipe until the listening
 * line gives the URL and port. m_pid ties the calls together: above zero there is a child to
 * signal and reap, -1 means none, so Stop after Kill does nothing. Standard error collects in a
 * temporary file that the destructor removes.
 */
#include "Support/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace ServiceTests {

std::filesystem::path ServerProcess::Binary() {
    return QUILLORY_SERVER_BINARY;
}

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    std::string pattern = std::filesystem::temp_directory_path() / "quillory-server-log-XXXXXX";
    int log = mkstemp(pattern.data());
    if (log < 0)
        throw std::runtime_error("cannot make the server's log file");
    m_logFile = pattern;
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    arguments.insert(arguments.begin(), {Binary().string(), "--port", "0"});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // execv needs the closing null. The pointers lead into the argument strings, so those must not
    // change from here on.
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // With the parent's write end open, read would never report end of file when the child dies
    // early.
    close(output[1]);
    close(log);
    // The first line says where it listens.
    std::string said;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::smatch match;
    const std::regex listening(R"(listening on (http://[0-9.]+:([0-9]+)))");
    while (!std::regex_search(said, match, listening)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{output[0], POLLIN, 0};
        char buffer[256];
        ssize_t got = 0;
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0 ||
            (got = read(output[0], buffer, sizeof buffer)) <= 0) {
            // Timeout, poll error and end of file all end here. A throwing constructor runs no
            // destructor, so the child is stopped by hand, and before Log() so that its last
            // output is in the file.
            close(output[0]);
            Stop();
            throw std::runtime_error("quillory-server did not start: " + Log());
        }
        said.append(buffer, std::size_t(got));
    }
    close(output[0]);
    m_url = match[1];
    m_port = std::stoi(match[2]);
}

ServerProcess::~ServerProcess() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove(m_logFile, ignored);
}

void ServerProcess::Kill() {
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

int ServerProcess::Stop() {
    if (m_pid <= 0)
        return -1;
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::Log() const {
    std::ostringstream text;
    text << std::ifstream(m_logFile).rdbuf();
    return text.str();
}

} // namespace ServiceTests
