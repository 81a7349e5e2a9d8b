#pragma once
// The HTTP face of the JSON tree (the API is described in docs/SERVER.md):
//
//   GET /<path>.json                                   the value at the path, null when absent
//   GET /<path>.json?orderBy="<key>"&limitToLast=<n>   the n children with the highest <key>
//   PUT /<path>.json                                   replaces a device's own record
//   GET /storage/<file>                                the cloud file storage, read-only
//
// Each request is logged with its outcome (never with its Authorization header).
#include "RateLimiter.h"
#include "TopQueryCache.h"

#include "Engine/Services/JsonTree/JsonTreeStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Quillory::Server {

struct TreeServerSettings {
    std::string address = "127.0.0.1";
    int port = 8787;
    std::filesystem::path files; // empty: no file storage
    int threads = 128;
    double writeBurst = 10;
    double writeRate = 0.5;
    bool cache = true;
    bool requestLog = true;
    // Also answer GET /_bench/constant with a constant copy of the first index's top 100: the
    // same body through the same HTTP layer, without the storage, for measuring that layer.
    bool benchConstant = false;
    std::vector<Engine::TreeIndex> indexes;
};

class TreeServer {
public:
    static constexpr std::size_t k_maxBodyBytes = 4096;
    static constexpr int k_maxLimit = 1000;
    // Set to "hit" on an answer that came from the memory of recent answers.
    static constexpr const char* k_cacheHeader = "X-Quillory-Cache";

    TreeServer(Engine::JsonTreeStore& store, TreeServerSettings settings);
    ~TreeServer();
    TreeServer(const TreeServer&) = delete;
    TreeServer& operator=(const TreeServer&) = delete;

    // Binds the address; the port bound (the chosen one for port 0). Throws when it cannot.
    int Bind();
    // Serves until Stop() (from any thread).
    void Run();
    void Stop();

private:
    void HandleGet(const httplib::Request& request, httplib::Response& response);
    void HandlePut(const httplib::Request& request, httplib::Response& response);
    void LogRequest(const httplib::Request& request, const httplib::Response& response);

    Engine::JsonTreeStore& m_store;
    TreeServerSettings m_settings;
    TopQueryCache m_cache;
    RateLimiter m_writeLimiter;
    std::string m_constantBody;
    std::unique_ptr<httplib::Server> m_http;
    int m_listeningSocket = -1;
};

} // namespace Quillory::Server
