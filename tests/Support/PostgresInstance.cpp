/*
 * Runs a throwaway PostgreSQL server out of a temporary folder by calling its command-line tools.
 * The constructor finds the binaries, creates the folder, initialises a cluster and starts it, in
 * that order, since each step needs the one before. CreateDatabase then adds databases and returns
 * their URLs, and the destructor stops the server before deleting the folder. Commands go through
 * Run, which turns a failure into an exception.
 */
#include "Support/PostgresInstance.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace ServiceTests {

namespace {

std::filesystem::path PostgresBinaries() {
    std::error_code error;
    std::filesystem::path best;
    // Passing the error code makes a missing folder an empty loop, so the clearer exception below
    // reports it.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error))
        if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path() > best)
            best = entry.path();
    if (best.empty())
        throw std::runtime_error("PostgreSQL's server is not installed (scripts/install-deps)");
    return best / "bin";
}

int FreePort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

} // namespace

PostgresInstance::PostgresInstance() : m_binaries(PostgresBinaries()) {
    std::string pattern = std::filesystem::temp_directory_path() / "quillory-postgres-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_folder = pattern;
    // initdb and the server refuse to run as root, so the folder and the server commands are
    // handed to the postgres user.
    if (geteuid() == 0) {
        const passwd* user = getpwnam("postgres");
        if (!user)
            throw std::runtime_error("run as root, the tests need the user \"postgres\"");
        if (chown(m_folder.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand " + m_folder.string() + " to postgres");
        m_asUser = "runuser -u postgres -- ";
    }
    m_port = FreePort();
    const std::string data = (m_folder / "data").string();
    Run(m_asUser + (m_binaries / "initdb").string() + " -D " + data +
        " -A trust -U quillory -E UTF8 --no-locale");
    // -w waits up to 60 seconds for the server to be ready, so databases can be created right
    // after. -l sends the server's output to a file; otherwise it would hold Run's pipe open and
    // the read would not end.
    Run(m_asUser + (m_binaries / "pg_ctl").string() + " -D " + data + " -l " +
        (m_folder / "server.log").string() + " -w -t 60 -o \"-p " + std::to_string(m_port) +
        " -k " + m_folder.string() +
        " -c listen_addresses=127.0.0.1 -c max_connections=200\" start");
}

PostgresInstance::~PostgresInstance() {
    // An exception must not leave a destructor. Immediate mode skips the orderly shutdown, which
    // costs nothing as the data is deleted next.
    try {
        Run(m_asUser + (m_binaries / "pg_ctl").string() + " -D " + (m_folder / "data").string() +
            " -w -m immediate stop");
    } catch (const std::exception&) {
        // Removing the folder below is all that is left to do.
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string PostgresInstance::CreateDatabase(const std::string& name) {
    // Connects over TCP as the role initdb created, so no switch of system user is needed.
    Run((m_binaries / "createdb").string() + " -h 127.0.0.1 -p " + std::to_string(m_port) +
        " -U quillory " + name);
    return "postgresql://quillory@127.0.0.1:" + std::to_string(m_port) + "/" + name;
}

std::string PostgresInstance::Run(const std::string& command) const {
    std::string output;
    // Joining stderr to stdout puts the tool's own error text into the exception below.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::array<char, 512> buffer;
    while (std::size_t got = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), got);
    if (pclose(pipe) != 0)
        throw std::runtime_error(command + " failed:\n" + output);
    return output;
}

} // namespace ServiceTests
