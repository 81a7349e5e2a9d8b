#pragma once
// The command line of quillory-server.
#include "TreeServer.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillory::Server {

struct ServerOptions {
    TreeServerSettings server;
    // An SQLite file, or a PostgreSQL connection URI (postgresql://… or postgres://…).
    std::string database = "quillory-server.sqlite";
    int connections = 16; // PostgreSQL connections per process, for reads
    bool help = false;
    bool version = false;

    bool UsesPostgres() const;
    // None, with the reason in `error`, when the arguments are not understood.
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& arguments,
                                              std::string& error);
    static const char* Usage();
};

} // namespace Quillory::Server
