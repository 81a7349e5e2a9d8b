#pragma once
// The JSON tree in a PostgreSQL database, shared by any number of server processes. Each
// operation borrows a connection from a pool. A write is one transaction that first takes
// advisory locks along its path (shared on every ancestor, exclusive on the path itself), so
// writes that overlap run one after the other while writes to different records run side by
// side; it returns once the commit is durable. Then its path is announced on the channel
// "quillory_tree" by a thread of its own, which sends the paths gathered meanwhile in one
// transaction (announcing inside each write would make every commit wait for the others:
// PostgreSQL serializes the commits of notifying transactions). A listening connection passes
// the announcements of every process to the external-change handler.
#include "Engine/Services/JsonTree/JsonTreeStore.h"
#include "Engine/Services/JsonTree/SqlJsonTree.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace Quillory::Server {

class PostgresSession;

class PostgresJsonTreeStore : public Engine::JsonTreeStore {
public:
    static constexpr const char* k_channel = "quillory_tree";

    // Throws SqlError when the database cannot be reached or prepared.
    PostgresJsonTreeStore(std::string connection, std::vector<Engine::TreeIndex> indexes,
                          int connections);
    ~PostgresJsonTreeStore() override;

    std::string Read(const Engine::TreePath& path) override;
    std::string ReadLastByChild(const Engine::TreePath& path, std::string_view childKey,
                                int limit) override;
    Engine::WriteOutcome Write(const Engine::TreePath& path, const Engine::TreeJson& value,
                               std::string_view writerHash = {}) override;
    bool IsIndexed(const Engine::TreePath& path, std::string_view childKey) const override;
    void DeclareIndex(const Engine::TreeIndex& index) override;
    void SetExternalChangeHandler(
        std::function<void(const Engine::TreePath&, bool following)> handler) override;

private:
    class Lease;
    template <class Work> auto InTransaction(Work work);
    void Listen();
    void Announce(const std::string& path);
    void Notify();

    std::string m_connection;
    Engine::SqlJsonTree m_tree;
    int m_maxConnections;

    std::mutex m_poolMutex;
    std::condition_variable m_poolChanged;
    std::vector<std::unique_ptr<PostgresSession>> m_idle; // guarded by m_poolMutex
    int m_open = 0;                                       // guarded by m_poolMutex

    std::mutex m_handlerMutex;
    std::function<void(const Engine::TreePath&, bool)> m_handler; // guarded by m_handlerMutex
    bool m_following = false;                                     // guarded by m_handlerMutex
    std::mutex m_noticesMutex;
    std::condition_variable m_noticesChanged;
    std::set<std::string> m_notices; // guarded by m_noticesMutex
    std::atomic<bool> m_stopping = false;
    std::thread m_listener;
    std::thread m_notifier;
};

} // namespace Quillory::Server
