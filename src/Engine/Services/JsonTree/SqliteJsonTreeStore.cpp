/*
 * Runs the SQL tree on one SQLite file, with a single thread for writes and pooled connections for
 * reads. A caller of Write or DeclareIndex queues a pointer to a request on its own stack and
 * blocks on a future; WriteLoop takes requests in batches, and CommitBatch runs each batch in one
 * transaction before it answers. Reads bypass the queue: ReadWith borrows a connection and wraps
 * the query in a transaction. The queue and the reader pool have separate mutexes, so reads do not
 * wait for writers to queue.
 */
#include "Engine/Services/JsonTree/SqliteJsonTreeStore.h"

#include "Engine/Services/JsonTree/SqliteSession.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

namespace {

// Writes queued beyond this wait for the next transaction, so one commit stays short.
constexpr std::size_t k_maxBatch = 512;

} // namespace

// A reader connection borrowed from the pool for one read, handed back after it.
class SqliteJsonTreeStore::ReaderLease {
public:
    explicit ReaderLease(SqliteJsonTreeStore& store) : m_store(store) {
        {
            std::lock_guard lock(store.m_readersMutex);
            if (!store.m_idleReaders.empty()) {
                m_session = std::move(store.m_idleReaders.back());
                store.m_idleReaders.pop_back();
            }
        }
        // Opened outside the lock, so a slow open does not hold up other readers. The pool thus
        // grows to the largest number of reads that ran at once.
        if (!m_session)
            m_session = std::make_unique<SqliteSession>(store.m_file);
    }
    ~ReaderLease() {
        std::lock_guard lock(m_store.m_readersMutex);
        m_store.m_idleReaders.push_back(std::move(m_session));
    }
    SqliteSession& Session() { return *m_session; }

private:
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
    m_lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Does not wait: if another process holds the lock, opening fails at once. The lock belongs to
    // the descriptor, so m_lock stays open for as long as the store lives.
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
        // The destructor does not run when a constructor throws, so the connection and then the
        // lock are given up here.
        m_writer.reset();
        ::close(m_lock);
        throw;
    }
    // Started last, because from here on m_writer belongs to the write thread.
    m_writeThread = std::thread([this] { WriteLoop(); });
}

SqliteJsonTreeStore::~SqliteJsonTreeStore() {
    {
        // Set under the mutex, or the write thread could miss it between testing its condition and
        // going to sleep. Writes already queued are still carried out before the join returns.
        std::lock_guard lock(m_queueMutex);
        m_stopping = true;
    }
    m_queueChanged.notify_all();
    m_writeThread.join();
    // The connections close before the lock does, so another process cannot take the file while
    // this one still has it open.
    m_idleReaders.clear();
    m_writer.reset();
    ::close(m_lock);
}

bool SqliteJsonTreeStore::IsIndexed(const TreePath& path, std::string_view childKey) const {
    return m_tree.IsIndexed(path, childKey);
}

void SqliteJsonTreeStore::DeclareIndex(const TreeIndex& index) {
    PendingWrite declaration;
    declaration.index = &index;
    Enqueue(declaration);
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
        // Ends the transaction before the lease returns the connection to the pool; the next
        // reader's BEGIN would fail inside an open one.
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

WriteOutcome SqliteJsonTreeStore::Write(const TreePath& path, const TreeJson& value,
                                        std::string_view writerHash) {
    // Checked on the calling thread, so a bad value fails this call alone and not the batch it
    // would have joined.
    m_tree.CheckValue(path, value);
    PendingWrite write;
    write.path = &path;
    write.value = &value;
    write.writerHash = writerHash;
    return Enqueue(write);
}

WriteOutcome SqliteJsonTreeStore::Enqueue(PendingWrite& write) {
    // Taken before the request is queued, since the write thread may answer it at any moment
    // afterwards.
    std::future<WriteOutcome> outcome = write.outcome.get_future();
    {
        std::lock_guard lock(m_queueMutex);
        if (m_stopping)
            throw SqlError("the store is closing");
        m_queue.push_back(&write);
    }
    m_queueChanged.notify_one();
    return outcome.get();
}

void SqliteJsonTreeStore::WriteLoop() {
    for (;;) {
        std::deque<PendingWrite*> batch;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueChanged.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, with nothing left to write
            // With 1000 requests waiting, this takes 512 and leaves 488 for the next round. The
            // lock is released before the commit, so callers can keep queueing meanwhile.
            while (!m_queue.empty() && batch.size() < k_maxBatch) {
                batch.push_back(m_queue.front());
                m_queue.pop_front();
            }
        }
        CommitBatch(batch);
    }
}

// The batch succeeds or fails as a whole: one exception rolls back every request in it and reaches
// every caller. A refused writer is an ordinary outcome and does not disturb the others.
void SqliteJsonTreeStore::CommitBatch(std::deque<PendingWrite*>& batch) {
    std::vector<WriteOutcome> outcomes;
    try {
        m_writer->Execute("BEGIN IMMEDIATE");
        for (PendingWrite* write : batch) {
            if (write->index) {
                m_tree.AddIndex(*m_writer, *write->index);
                outcomes.push_back(WriteOutcome::Written);
            } else {
                outcomes.push_back(
                    m_tree.Write(*m_writer, *write->path, *write->value, write->writerHash));
            }
        }
        m_writer->Execute("COMMIT");
    } catch (...) {
        auto error = std::current_exception();
        try {
            m_writer->Execute("ROLLBACK");
        } catch (const SqlError&) {
            // Nothing was committed either way.
        }
        for (PendingWrite* write : batch)
            write->outcome.set_exception(error);
        return;
    }
    // Answered only after COMMIT. Once its promise is set, a request may vanish with its caller's
    // stack frame, so it is not touched again.
    for (std::size_t i = 0; i < batch.size(); ++i)
        batch[i]->outcome.set_value(outcomes[i]);
}

} // namespace Engine
