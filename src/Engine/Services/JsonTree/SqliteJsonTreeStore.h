#pragma once
// The JSON tree in one SQLite file. One process owns the file (a second one is refused at
// open). Writes go to one writer thread that commits whatever has queued up meanwhile in one
// transaction with a full sync — many writes, one sync — and a write returns only after its
// transaction is durable. Reads run on the calling thread with a connection of their own, each
// on one consistent snapshot, beside the writer (write-ahead log).
#include "Engine/Services/JsonTree/JsonTreeStore.h"
#include "Engine/Services/JsonTree/SqlJsonTree.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

class SqliteSession;

class SqliteJsonTreeStore : public JsonTreeStore {
public:
    // Throws SqlError when the file cannot be opened or another process holds it. With
    // keepBuiltIndexes, the indexes declared in earlier runs stay besides the given ones.
    SqliteJsonTreeStore(std::filesystem::path file, std::vector<TreeIndex> indexes,
                        bool keepBuiltIndexes = false);
    ~SqliteJsonTreeStore() override;
    SqliteJsonTreeStore(const SqliteJsonTreeStore&) = delete;
    SqliteJsonTreeStore& operator=(const SqliteJsonTreeStore&) = delete;

    std::string Read(const TreePath& path) override;
    std::string ReadLastByChild(const TreePath& path, std::string_view childKey,
                                int limit) override;
    WriteOutcome Write(const TreePath& path, const TreeJson& value,
                       std::string_view writerHash = {}) override;
    bool IsIndexed(const TreePath& path, std::string_view childKey) const override;
    void DeclareIndex(const TreeIndex& index) override;

private:
    // A write, or the declaration of an index when `index` is set.
    struct PendingWrite {
        const TreePath* path = nullptr;
        const TreeJson* value = nullptr;
        std::string_view writerHash;
        const TreeIndex* index = nullptr;
        std::promise<WriteOutcome> outcome;
    };
    class ReaderLease;

    void WriteLoop();
    void CommitBatch(std::deque<PendingWrite*>& batch);
    template <class Query> std::string ReadWith(Query query);
    WriteOutcome Enqueue(PendingWrite& write);

    std::filesystem::path m_file;
    SqlJsonTree m_tree;
    int m_lock = -1;
    std::unique_ptr<SqliteSession> m_writer;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<PendingWrite*> m_queue; // guarded by m_queueMutex
    bool m_stopping = false;           // guarded by m_queueMutex
    std::thread m_writeThread;

    std::mutex m_readersMutex;
    std::vector<std::unique_ptr<SqliteSession>> m_idleReaders; // guarded by m_readersMutex
};

} // namespace Engine
