#pragma once
// A PostgreSQL server of its own for a test suite: initdb in a fresh temporary folder, started
// with pg_ctl on a free loopback port, stopped and removed at the end. Run as root, the server
// runs as the "postgres" user (PostgreSQL refuses root). Throws with the tool's output when
// the server cannot be made or started.
#include <filesystem>
#include <string>

namespace ServiceTests {

class PostgresInstance {
public:
    PostgresInstance();
    ~PostgresInstance();
    PostgresInstance(const PostgresInstance&) = delete;
    PostgresInstance& operator=(const PostgresInstance&) = delete;

    // Makes a new, empty database and answers its connection URI.
    std::string CreateDatabase(const std::string& name);

private:
    std::string Run(const std::string& command) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_binaries;
    std::string m_asUser; // the command prefix that runs a tool as the server's user
    int m_port = 0;
};

} // namespace ServiceTests
