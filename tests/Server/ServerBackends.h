#pragma once
// The storages the server suite runs on: an SQLite file in a fresh folder, and a fresh database
// on a PostgreSQL server that the suite starts once for all its tests.
#include "Support/PostgresInstance.h"
#include "Support/ServiceTestFolder.h"

#include <string>

namespace ServerTests {

enum class Backend { Sqlite, Postgres };

inline std::string BackendName(Backend backend) {
    return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// The --database value of a new, empty storage of that kind.
std::string NewDatabase(Backend backend, const ServiceTests::ServiceTestFolder& folder);

} // namespace ServerTests
