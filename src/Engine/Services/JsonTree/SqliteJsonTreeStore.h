#pragma once
// The JSON tree in one SQLite file. One process owns the file (a second one is refused at
// open). Writes go to one writer thread that commits whatever has queued up meanwhile in one
// transaction with a full sync — many writes, one sync (GroupCommit) — and a write is done only
// after its transaction is durable. Reads run on the calling thread with a connection of their own,
// each on one consistent snapshot, beside the writer (write-ahead log).
#include "Engine/Services/JsonTree/GroupCommit.h"
#include "Engine/Services/JsonTree/SqlJsonTree.h"

#include <filesystem>
#include <memory>
#include <mutex>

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
    void WriteAsync(TreePath path, TreeJson value, std::shared_ptr<WriteGuard> guard,
                    WriteDone done) override;
    void Maintain(const std::function<void(SqlSession&)>& work) override;
    bool IsIndexed(const TreePath& path, std::string_view childKey) const override;
    void DeclareIndex(const TreeIndex& index) override;

private:
    class ReaderLease;

    std::vector<WriteOutcome> CommitBatch(const GroupCommit::Batch& batch);
    template <class Query> std::string ReadWith(Query query);

    std::filesystem::path m_file;
    SqlJsonTree m_tree;
    int m_lock = -1;
    std::unique_ptr<SqliteSession> m_writer;

    std::mutex m_readersMutex;
    std::vector<std::unique_ptr<SqliteSession>> m_idleReaders; // guarded by m_readersMutex
    // Last: it stops, committing what is queued, before the rest goes.
    std::unique_ptr<GroupCommit> m_writes;
};

} // namespace Engine
