#pragma once
// The JSON-tree database on a server, over its HTTP API (docs/SERVER.md) through the engine's
// HTTP client:
//
//   GET <server>/<path>.json[?orderBy="<key>"&limitToLast=<n>]   the value, as JSON
//   PUT <server>/<path>.json with a JSON body                     replaces the value
//
// Writes carry this installation's writer secret as a bearer token: a random secret made on the
// first write and kept in the persistent data folder ("database-secret"); the server binds the
// first secret that writes a record to it and refuses every other.
#include "Engine/Services/JsonTree/JsonTreeDatabase.h"

#include <chrono>

namespace Engine {

class HttpJsonTreeDatabase : public JsonTreeDatabase {
public:
    static constexpr const char* k_secretFileName = "database-secret";
    static constexpr std::chrono::milliseconds k_timeout{10000};
    // Far above a top-100 answer (about 10 KB); what a server sends beyond it is refused.
    static constexpr std::size_t k_maxAnswerBytes = 4 * 1024 * 1024;

    // serverUrl: "http://host:port" (a trailing "/" is ignored).
    explicit HttpJsonTreeDatabase(std::string serverUrl);

    AsyncOperation<DataSnapshot> Read(const TreeQuery& query) override;
    AsyncOperation<void> Write(const TreePath& path, std::string rawJson) override;
    void DeclareIndex(const TreePath&, const std::string&) override {}

    // The URL of a path on the server, keys percent-encoded.
    std::string UrlOf(const TreePath& path) const;

private:
    // This installation's secret, made and stored on first use; empty when it cannot be stored.
    static std::string WriterSecret();

    std::string m_server;
};

} // namespace Engine
