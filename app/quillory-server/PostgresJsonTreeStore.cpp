/*
 * Serves reads and writes of the JSON tree through pooled connections, while two background
 * threads, each with a connection outside the pool, carry change announcements. A write locks and
 * commits inside InTransaction and only then queues its path; Notify sends the queued paths as a
 * batch, and Listen passes what arrives on the channel to the handler. Separate mutexes guard the
 * pool, the queued paths, and the handler with its following flag. The constructor prepares the
 * schema before either thread starts, and the destructor joins both.
 */
#include "PostgresJsonTreeStore.h"

#include "PostgresSession.h"

#include <libpq-fe.h>
#include <sys/select.h>

#include <chrono>
#include <set>

namespace Quillory::Server {

namespace {

using Engine::SqlValue;
using Engine::TreePath;

// The advisory-lock key of a path: 64 bits of FNV-1a.
std::int64_t LockKey(std::string_view text) {
    // Every server process must compute the same key for a path, or their writes would no longer
    // exclude each other. Different paths with the same hash share one lock. The empty text skips
    // the loop, so the root's key is the starting value.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return static_cast<std::int64_t>(hash);
}

// Every schema change is made by one process at a time.
constexpr std::int64_t k_schemaLock = 0x5175696C6C6F7279; // "Quillory"

} // namespace

// A pooled connection for one operation; a connection that broke is dropped, not returned.
class PostgresJsonTreeStore::Lease {
public:
    // Prefers an idle connection, opens a new one while the limit allows it, and otherwise waits
    // until a Release makes room.
    explicit Lease(PostgresJsonTreeStore& store) : m_store(store) {
        std::unique_lock lock(store.m_poolMutex);
        store.m_poolChanged.wait(
            lock, [&] { return !store.m_idle.empty() || store.m_open < store.m_maxConnections; });
        if (!store.m_idle.empty()) {
            m_session = std::move(store.m_idle.back());
            store.m_idle.pop_back();
            return;
        }
        // m_open counts idle and leased connections alike. Claiming the slot before unlocking
        // keeps the limit, while the slow connect runs without blocking the pool.
        ++store.m_open;
        lock.unlock();
        try {
            m_session = std::make_unique<PostgresSession>(store.m_connection);
        } catch (...) {
            // The destructor does not run when the constructor throws, so the claimed slot is
            // given back here.
            Release(nullptr);
            throw;
        }
    }
    ~Lease() { Release(m_session && m_session->IsHealthy() ? std::move(m_session) : nullptr); }
    PostgresSession& Session() { return *m_session; }

private:
    void Release(std::unique_ptr<PostgresSession> session) {
        {
            std::lock_guard lock(m_store.m_poolMutex);
            if (session)
                m_store.m_idle.push_back(std::move(session));
            else
                --m_store.m_open;
        }
        m_store.m_poolChanged.notify_one();
    }

    PostgresJsonTreeStore& m_store;
    std::unique_ptr<PostgresSession> m_session;
};

// Commits and returns the result of work, or rolls back and rethrows the original exception. The
// result is kept in a variable during the commit, so work must return a value; callers with
// nothing to report return 0.
template <class Work> auto PostgresJsonTreeStore::InTransaction(Work work) {
    Lease lease(*this);
    PostgresSession& session = lease.Session();
    session.Execute("BEGIN");
    try {
        auto result = work(session);
        session.Execute("COMMIT");
        return result;
    } catch (...) {
        if (session.IsHealthy()) {
            try {
                session.Execute("ROLLBACK");
            } catch (const Engine::SqlError&) {
                // The transaction is gone either way.
            }
        }
        throw;
    }
}

PostgresJsonTreeStore::PostgresJsonTreeStore(std::string connection,
                                             std::vector<Engine::TreeIndex> indexes,
                                             int connections)
    : m_connection(std::move(connection)), m_tree(std::move(indexes)),
      m_maxConnections(std::max(connections, 1)) {
    InTransaction([&](PostgresSession& session) {
        session.Execute("SELECT pg_advisory_xact_lock(?)", {k_schemaLock});
        m_tree.Prepare(session, false);
        return 0;
    });
    m_listener = std::thread([this] { Listen(); });
    m_notifier = std::thread([this] { Notify(); });
}

PostgresJsonTreeStore::~PostgresJsonTreeStore() {
    {
        // Setting the flag under the mutex keeps the notifier from missing it between testing its
        // condition and falling asleep.
        std::lock_guard lock(m_noticesMutex);
        m_stopping = true;
    }
    m_noticesChanged.notify_all();
    m_notifier.join();
    m_listener.join();
}

std::string PostgresJsonTreeStore::Read(const TreePath& path) {
    // One statement: it reads one snapshot without a transaction of its own.
    Lease lease(*this);
    return m_tree.Read(lease.Session(), path);
}

std::string PostgresJsonTreeStore::ReadLastByChild(const TreePath& path, std::string_view childKey,
                                                   int limit) {
    Lease lease(*this);
    return m_tree.ReadLastByChild(lease.Session(), path, childKey, limit);
}

Engine::WriteOutcome PostgresJsonTreeStore::Write(const TreePath& path,
                                                  const Engine::TreeJson& value,
                                                  std::string_view writerHash) {
    m_tree.CheckValue(path, value);
    // The lock keys, root first; every key but the last is taken shared.
    std::vector<std::int64_t> keys{LockKey("")};
    std::string prefix;
    for (const std::string& key : path.Keys()) {
        prefix += prefix.empty() ? key : "/" + key;
        keys.push_back(LockKey(prefix));
    }
    std::string sql = "SELECT ";
    std::vector<SqlValue> parameters;
    // For a/b/c this locks the root, a and a/b shared, and a/b/c exclusively. Writes to a/b and
    // a/c can run together, while a write to a waits for both. The SQL text depends only on the
    // depth of the path, so paths of equal depth share a prepared statement.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        sql += i ? ", " : "";
        sql += i + 1 < keys.size() ? "pg_advisory_xact_lock_shared(?)" : "pg_advisory_xact_lock(?)";
        parameters.emplace_back(keys[i]);
    }
    Engine::WriteOutcome outcome = InTransaction([&](PostgresSession& session) {
        session.Execute(sql, parameters);
        return m_tree.Write(session, path, value, writerHash);
    });
    // Queued after the commit, so a process that reads on hearing the announcement can find the
    // new value.
    if (outcome == Engine::WriteOutcome::Written)
        Announce(path.Text());
    return outcome;
}

void PostgresJsonTreeStore::Announce(const std::string& path) {
    {
        std::lock_guard lock(m_noticesMutex);
        m_notices.insert(path);
    }
    m_noticesChanged.notify_one();
}

void PostgresJsonTreeStore::Notify() {
    std::unique_ptr<PostgresSession> session;
    for (;;) {
        std::set<std::string> paths;
        {
            std::unique_lock lock(m_noticesMutex);
            m_noticesChanged.wait(lock, [&] { return m_stopping || !m_notices.empty(); });
            // When stopping, paths still queued get a sending attempt first; the thread ends once
            // the set is empty.
            if (m_notices.empty())
                return;
            paths.swap(m_notices);
        }
        try {
            if (!session || !session->IsHealthy()) {
                session = std::make_unique<PostgresSession>(m_connection);
                // An announcement need not be durable: it is worth nothing after a restart.
                session->Execute("SET synchronous_commit TO off");
            }
            session->Execute("BEGIN");
            for (const std::string& path : paths)
                session->Execute("SELECT pg_notify(?, ?)", {k_channel, path});
            session->Execute("COMMIT");
        } catch (const Engine::SqlError&) {
            // The others' memories expire on their own (TopQueryCache::k_maxAge); try anew.
            session.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

bool PostgresJsonTreeStore::IsIndexed(const TreePath& path, std::string_view childKey) const {
    return m_tree.IsIndexed(path, childKey);
}

void PostgresJsonTreeStore::DeclareIndex(const Engine::TreeIndex& index) {
    InTransaction([&](PostgresSession& session) {
        session.Execute("SELECT pg_advisory_xact_lock(?)", {k_schemaLock});
        m_tree.AddIndex(session, index);
        return 0;
    });
}

void PostgresJsonTreeStore::SetExternalChangeHandler(
    std::function<void(const TreePath&, bool following)> handler) {
    // A new handler is called at once with the root and the current state, so it learns whether
    // changes are being followed even if the listener connected earlier. Handlers run under this
    // mutex and must not call this method themselves, or they would deadlock.
    std::lock_guard lock(m_handlerMutex);
    m_handler = std::move(handler);
    if (m_handler)
        m_handler(TreePath(), m_following);
}

void PostgresJsonTreeStore::Listen() {
    auto tell = [this](const TreePath& path, bool following) {
        std::lock_guard lock(m_handlerMutex);
        m_following = following;
        if (m_handler)
            m_handler(path, following);
    };
    while (!m_stopping) {
        std::unique_ptr<PostgresSession> session;
        try {
            session = std::make_unique<PostgresSession>(m_connection);
            session->Execute(std::string("LISTEN ") + k_channel);
        } catch (const Engine::SqlError&) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            continue;
        }
        // From here on every change is heard; what was read before may be older than that.
        tell(TreePath(), true);
        pg_conn* connection = session->Connection();
        while (!m_stopping && session->IsHealthy()) {
            int socket = PQsocket(connection);
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(socket, &readable);
            // Set anew on each pass because select may modify it. The 200 ms limit lets the loop
            // check m_stopping when nothing arrives.
            timeval wait{0, 200000};
            if (select(socket + 1, &readable, nullptr, nullptr, &wait) < 0 ||
                !PQconsumeInput(connection))
                break;
            while (PGnotify* notice = PQnotifies(connection)) {
                if (auto path = TreePath::Parse(notice->extra))
                    tell(*path, true);
                PQfreemem(notice);
            }
        }
        // Reports the root as no longer followed until a later pass has connected and listens
        // again.
        if (!m_stopping)
            tell(TreePath(), false);
    }
}

} // namespace Quillory::Server
