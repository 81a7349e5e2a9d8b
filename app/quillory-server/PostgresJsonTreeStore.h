#pragma once
// The JSON tree in a PostgreSQL database, shared by any number of server processes.
//
// Reads borrow a connection from a pool. Writes are committed in groups (GroupCommit): each of
// k_writeLanes lanes has a connection of its own and commits what queued up in it as one
// transaction, and a write is done once that commit is durable. A batch first takes advisory
// locks, in one order for every process (by key): shared on the ancestors of each path,
// exclusive on the path itself and on the names its guard gives. So writes that overlap, or
// share a device, run one after the other in this process and across processes, without
// deadlocks among them; the rest run side by side. Should the database still end a batch as a
// deadlock (rows the guard takes, such as one address's allowance, in another order), the batch
// is run again.
//
// After its commit each written path is announced on the channel "quillory_tree" with its value
// (when it fits the channel), by a thread of its own that sends what gathered meanwhile in one
// transaction, as many paths to an announcement as fit: announcing inside each write would make
// every commit wait for the others, as PostgreSQL serializes the commits of notifying
// transactions, and every announcement wakes every listening process. A listening connection passes
// the announcements of the other processes to the external-change handler.
#include "Engine/Services/JsonTree/GroupCommit.h"
#include "Engine/Services/JsonTree/SqlJsonTree.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Quillory::Server {

class PostgresSession;

class PostgresJsonTreeStore : public Engine::JsonTreeStore {
public:
    static constexpr const char* k_channel = "quillory_tree";
    static constexpr std::size_t k_writeLanes = 4;

    // Throws SqlError when the database cannot be reached or prepared.
    PostgresJsonTreeStore(std::string connection, std::vector<Engine::TreeIndex> indexes,
                          int connections);
    ~PostgresJsonTreeStore() override;

    std::string Read(const Engine::TreePath& path) override;
    std::string ReadLastByChild(const Engine::TreePath& path, std::string_view childKey,
                                int limit) override;
    void WriteAsync(Engine::TreePath path, Engine::TreeJson value,
                    std::shared_ptr<Engine::WriteGuard> guard, Engine::WriteDone done) override;
    void Maintain(const std::function<void(Engine::SqlSession&)>& work) override;
    bool IsIndexed(const Engine::TreePath& path, std::string_view childKey) const override;
    void DeclareIndex(const Engine::TreeIndex& index) override;
    void SetExternalChangeHandler(
        std::function<void(const Engine::TreePath&, const Engine::TreeJson*, bool following)>
            handler) override;

private:
    class Lease;
    template <class Work> auto InTransaction(Work work);
    std::vector<Engine::WriteOutcome> CommitBatch(std::size_t lane,
                                                  const Engine::GroupCommit::Batch& batch);
    std::vector<Engine::WriteOutcome> CommitOnce(PostgresSession& session,
                                                 const Engine::GroupCommit::Batch& batch);
    void Listen();
    void Notify();

    std::string m_connection;
    Engine::SqlJsonTree m_tree;
    int m_maxConnections;
    // Tells this process's announcements from the others'.
    std::string m_processToken;

    std::mutex m_poolMutex;
    std::condition_variable m_poolChanged;
    std::vector<std::unique_ptr<PostgresSession>> m_idle; // guarded by m_poolMutex
    int m_open = 0;                                       // guarded by m_poolMutex

    std::mutex m_handlerMutex;
    std::function<void(const Engine::TreePath&, const Engine::TreeJson*, bool)>
        m_handler;            // guarded by m_handlerMutex
    bool m_following = false; // guarded by m_handlerMutex
    std::mutex m_noticesMutex;
    std::condition_variable m_noticesChanged;
    std::map<std::string, std::string> m_notices; // path → its entry; guarded by m_noticesMutex
    std::atomic<bool> m_stopping = false;
    std::thread m_listener;
    std::thread m_notifier;

    std::vector<std::unique_ptr<PostgresSession>> m_laneSessions; // each used by its lane only
    // Last: it stops, committing what is queued, before the rest goes.
    std::unique_ptr<Engine::GroupCommit> m_writes;
};

} // namespace Quillory::Server
