/*
 * Keeps the tree in one SQLite file, reserved for a single process by a lock file beside it.
 * Writes, maintenance jobs and new indexes go through the queue m_writes to CommitBatch, which
 * runs each batch as one transaction on the only writer connection. Reads bypass the queue: each
 * borrows a pooled connection and has its own transaction. The lock comes first, then the tables,
 * then the queue, and destruction goes the opposite way.
 */
#include "Engine/Services/JsonTree/SqliteJsonTreeStore.h"

#include "Engine/Services/JsonTree/SqliteSession.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <future>

namespace Engine {

// A reader connection borrowed from the pool for one read, handed back after it.
class SqliteJsonTreeStore::ReaderLease {
public:
    explicit ReaderLease(SqliteJsonTreeStore& store) : m_store(store) {
        {
            // The mutex guards only the pool, not the opening of a connection. A read that finds
            // no idle one opens its own, so the pool can grow to the largest number of reads that
            // ran at once.
            std::lock_guard lock(store.m_readersMutex);
            if (!store.m_idleReaders.empty()) {
                m_session = std::move(store.m_idleReaders.back());
                store.m_idleReaders.pop_back();
            }
        }
        if (!m_session)
            m_session = std::make_unique<SqliteSession>(store.m_file);
    }
    ~ReaderLease() {
        std::lock_guard lock(m_store.m_readersMutex);
        m_store.m_idleReaders.push_back(std::move(m_session));
    }
    SqliteSession& Session() { return *m_session; }

private:
    // A lease hands its connection back to the store, so it must end before the store does.
    SqliteJsonTreeStore& m_store;
    std::unique_ptr<SqliteSession> m_session;
};

SqliteJsonTreeStore::SqliteJsonTreeStore(std::filesystem::path file, std::vector<TreeIndex> indexes,
                                         bool keepBuiltIndexes)
    : m_file(std::move(file)), m_tree(std::move(indexes)) {
    std::error_code ignored;
    if (m_file.has_parent_path())
        std::filesystem::create_directories(m_file.parent_path(), ignored);
    std::filesystem::path lockFile = m_file;
    lockFile += ".lock";
    // The descriptor stays open as long as the store lives, because closing it gives up the lock.
    // LOCK_NB makes a second process fail at once instead of waiting.
    m_lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        if (m_lock >= 0)
            ::close(m_lock);
        throw SqlError(m_file.string() + " is in use by another process");
    }
    try {
        m_writer = std::make_unique<SqliteSession>(m_file);
        m_writer->Execute("BEGIN IMMEDIATE");
        m_tree.Prepare(*m_writer, keepBuiltIndexes);
        m_writer->Execute("COMMIT");
    } catch (...) {
        // The destructor does not run when a constructor throws, so the lock is released here,
        // after the database is closed.
        m_writer.reset();
        ::close(m_lock);
        throw;
    }
    m_writes = std::make_unique<GroupCommit>(
        1, [this](std::size_t, const GroupCommit::Batch& batch) { return CommitBatch(batch); });
}

SqliteJsonTreeStore::~SqliteJsonTreeStore() {
    // The queue ends first because its batches use the writer; the lock goes last, once no
    // connection has the file open.
    m_writes.reset();
    m_idleReaders.clear();
    m_writer.reset();
    ::close(m_lock);
}

bool SqliteJsonTreeStore::IsIndexed(const TreePath& path, std::string_view childKey) const {
    return m_tree.IsIndexed(path, childKey);
}

void SqliteJsonTreeStore::DeclareIndex(const TreeIndex& index) {
    // The job refers to the caller's index, which works because Maintain waits for the commit.
    Maintain([&](SqlSession& session) { m_tree.AddIndex(session, index); });
}

void SqliteJsonTreeStore::Maintain(const std::function<void(SqlSession&)>& work) {
    std::promise<void> committed;
    std::future<void> arrived = committed.get_future();
    m_writes->Push({{}, {}, nullptr, work, [&committed](std::exception_ptr failure, WriteOutcome) {
                        failure ? committed.set_exception(failure) : committed.set_value();
                    }});
    arrived.get();
}

template <class Query> std::string SqliteJsonTreeStore::ReadWith(Query query) {
    ReaderLease reader(*this);
    SqliteSession& session = reader.Session();
    session.Execute("BEGIN");
    try {
        std::string value = query(session);
        session.Execute("COMMIT");
        return value;
    } catch (...) {
        // The connection returns to the pool afterwards, and a transaction left open would make
        // the next reader's BEGIN fail.
        session.Execute("ROLLBACK");
        throw;
    }
}

std::string SqliteJsonTreeStore::Read(const TreePath& path) {
    return ReadWith([&](SqliteSession& session) { return m_tree.Read(session, path); });
}

std::string SqliteJsonTreeStore::ReadLastByChild(const TreePath& path, std::string_view childKey,
                                                 int limit) {
    return ReadWith([&](SqliteSession& session) {
        return m_tree.ReadLastByChild(session, path, childKey, limit);
    });
}

void SqliteJsonTreeStore::WriteAsync(TreePath path, TreeJson value,
                                     std::shared_ptr<WriteGuard> guard, WriteDone done) {
    // Checked before queueing, so that a bad value fails only its own caller and not the batch it
    // would have joined.
    m_tree.CheckValue(path, value);
    m_writes->Push({std::move(path), std::move(value), std::move(guard), {}, std::move(done)});
}

std::vector<WriteOutcome> SqliteJsonTreeStore::CommitBatch(const GroupCommit::Batch& batch) {
    std::vector<WriteOutcome> outcomes;
    m_writer->Execute("BEGIN IMMEDIATE");
    try {
        for (GroupCommit::Write* write : batch) {
            if (write->job)
                write->job(*m_writer);
            // Outcomes keep the order of the batch. A refused write adds Refused and the rest goes
            // on, whereas an exception undoes the entire batch.
            outcomes.push_back(write->job ? WriteOutcome::Written
                                          : m_tree.Write(*m_writer, write->path, write->value,
                                                         write->guard.get()));
        }
        m_writer->Execute("COMMIT");
    } catch (...) {
        try {
            m_writer->Execute("ROLLBACK");
        } catch (const SqlError&) {
            // Nothing was committed either way.
        }
        // Passes on the failure that stopped the batch, not one from the rollback.
        throw;
    }
    return outcomes;
}

} // namespace Engine
