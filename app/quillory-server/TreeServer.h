#pragma once
// The HTTP face of the JSON tree (the API is described in docs/SERVER.md):
//
//   GET /<path>.json                                   the value at the path, null when absent
//   GET /<path>.json?orderBy="<key>"&limitToLast=<n>   the n children with the highest <key>
//   PUT /<path>.json                                   replaces a device's own record
//   GET /storage/<file>                                the cloud file storage, read-only
//
// Requests arrive on the HTTP layer's threads; what waits for the storage or the disk goes to a
// pool of threads of its own, and a write is answered from the storage's thread once it is
// durable. Ordered answers come from TopQueryCache.
#include "Http/HttpServer.h"
#include "Http/StaticFiles.h"
#include "TopQueryCache.h"
#include "WorkerPool.h"
#include "WritePolicy.h"

#include "Engine/Services/JsonTree/JsonTreeStore.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>

namespace Quillory::Server {

struct RequestTarget;

struct TreeServerSettings {
    HttpServerSettings http;
    std::filesystem::path files; // empty: no file storage
    int storageThreads = 32;
    WritePolicySettings writes;
    bool cache = true;
    // Also answer GET /_bench/constant with a constant copy of the first index's top 100: the
    // same body through the same HTTP layer, without the storage, for measuring that layer.
    bool benchConstant = false;
    std::vector<Engine::TreeIndex> indexes;
};

class TreeServer {
public:
    static constexpr int k_maxLimit = 1000;
    // Set to "hit" on an answer that came from the memory of ordered answers.
    static constexpr const char* k_cacheHeader = "X-Quillory-Cache";
    // How often the allowances that are full again are forgotten.
    static constexpr std::chrono::minutes k_forgetEvery{10};

    // Makes the write policy's tables in the store.
    TreeServer(Engine::JsonTreeStore& store, TreeServerSettings settings);
    // Waits for the writes in progress.
    ~TreeServer();
    TreeServer(const TreeServer&) = delete;
    TreeServer& operator=(const TreeServer&) = delete;

    // Binds the address; the port bound (the chosen one for port 0). Throws when it cannot.
    int Bind();
    // Serves until Stop() (from any thread).
    void Run();
    void Stop();

private:
    using Respond = HttpServer::Respond;

    void Handle(HttpRequest request, Respond respond);
    void HandleGet(const Engine::TreePath& path, const RequestTarget& target, Respond respond);
    void HandlePut(const HttpRequest& request, const Engine::TreePath& path, Respond respond);
    // Runs work on the pool, answering a failure of the storage.
    void OnPool(Respond respond, std::function<HttpResponse()> work);
    void ForgetFullAllowancesNowAndThen();

    Engine::JsonTreeStore& m_store;
    TreeServerSettings m_settings;
    WritePolicy m_policy;
    TopQueryCache m_cache;
    std::optional<StaticFiles> m_files;
    std::shared_ptr<const std::string> m_constantBody;
    std::atomic<std::int64_t> m_nextForget{0}; // steady-clock ticks

    std::mutex m_writesMutex;
    std::condition_variable m_writesDone;
    int m_writesInProgress = 0; // guarded by m_writesMutex

    // The pool goes first, then the HTTP layer, whose answers the pool's jobs send.
    HttpServer m_http;
    WorkerPool m_pool;
};

} // namespace Quillory::Server
