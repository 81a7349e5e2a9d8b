/*
 * Maps a backend to a connection value, creating a database only for PostgreSQL.
 */
#include "ServerBackends.h"

#include <unistd.h>

#include <atomic>
#include <memory>

namespace ServerTests {

std::string NewDatabase(Backend backend, const ServiceTests::ServiceTestFolder& folder) {
    if (backend == Backend::Sqlite)
        return (folder.Root() / "tree.sqlite").string();
    // Starts on the first Postgres request, so runs using only SQLite need no server.
    static auto s_postgres = std::make_unique<ServiceTests::PostgresInstance>();
    static std::atomic<int> s_count = 0;
    return s_postgres->CreateDatabase("tree_" + std::to_string(getpid()) + "_" +
                                      std::to_string(++s_count));
}

} // namespace ServerTests
