#include "PostgresJsonTreeStore.h"

#include "PostgresSession.h"

#include <libpq-fe.h>
#include <sys/select.h>

#include <chrono>
#include <random>

namespace Quillory::Server {

namespace {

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
// Lock keys of a guard's names are those of the name after this (no path holds it).
constexpr const char* k_guardNames = "\x01";
// A batch that the database ends as a deadlock is run this often at most.
constexpr int k_attempts = 3;
// PostgreSQL's limit for an announcement is 8000 bytes; a larger value is announced by its path
// alone.
constexpr std::size_t k_largestNotice = 7900;
constexpr std::size_t k_largestEntry = 7000;

// Runs work(session) in a transaction: committed when it returns, rolled back when it throws.
template <class Work> auto Transaction(PostgresSession& session, Work work) {
    session.Execute("BEGIN");
    try {
        auto result = work(session);
        session.Execute("COMMIT");
        session.Wait();
        return result;
    } catch (...) {
        if (session.IsHealthy()) {
            try {
                session.Execute("ROLLBACK");
                session.Wait();
            } catch (const Engine::SqlError&) {
                // The transaction is gone either way.
            }
        }
        throw;
    }
}

std::string ProcessToken() {
    std::random_device random;
    std::uniform_int_distribution<std::uint64_t> bits;
    return std::to_string(bits(random));
}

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

template <class Work> auto PostgresJsonTreeStore::InTransaction(Work work) {
    Lease lease(*this);
    return Transaction(lease.Session(), work);
}

PostgresJsonTreeStore::PostgresJsonTreeStore(std::string connection,
                                             std::vector<Engine::TreeIndex> indexes,
                                             int connections)
    : m_connection(std::move(connection)), m_tree(std::move(indexes)),
      m_maxConnections(std::max(connections, 1)), m_processToken(ProcessToken()),
      m_laneSessions(k_writeLanes) {
    InTransaction([&](PostgresSession& session) {
        session.Execute("SELECT pg_advisory_xact_lock(?)", {k_schemaLock});
        m_tree.Prepare(session, false);
        return 0;
    });
    m_listener = std::thread([this] { Listen(); });
    m_notifier = std::thread([this] { Notify(); });
    m_writes = std::make_unique<Engine::GroupCommit>(
        k_writeLanes, [this](std::size_t lane, const Engine::GroupCommit::Batch& batch) {
            return CommitBatch(lane, batch);
        });
}

PostgresJsonTreeStore::~PostgresJsonTreeStore() {
    m_writes.reset();
    {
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

void PostgresJsonTreeStore::WriteAsync(TreePath path, Engine::TreeJson value,
                                       std::shared_ptr<Engine::WriteGuard> guard,
                                       Engine::WriteDone done) {
    m_tree.CheckValue(path, value);
    m_writes->Push({std::move(path), std::move(value), std::move(guard), {}, std::move(done)});
}

void PostgresJsonTreeStore::Maintain(const std::function<void(Engine::SqlSession&)>& work) {
    InTransaction([&](PostgresSession& session) {
        // Tables are made by one process at a time.
        session.Execute("SELECT pg_advisory_xact_lock(?)", {k_schemaLock});
        work(session);
        return 0;
    });
}

std::vector<Engine::WriteOutcome>
PostgresJsonTreeStore::CommitBatch(std::size_t lane, const Engine::GroupCommit::Batch& batch) {
    std::unique_ptr<PostgresSession>& session = m_laneSessions[lane];
    for (int attempt = 1;; ++attempt) {
        if (!session || !session->IsHealthy())
            session = std::make_unique<PostgresSession>(m_connection, true);
        try {
            return CommitOnce(*session, batch);
        } catch (const PostgresError& error) {
            if (!error.MayRetry() || attempt == k_attempts)
                throw;
        }
    }
}

std::vector<Engine::WriteOutcome>
PostgresJsonTreeStore::CommitOnce(PostgresSession& session,
                                  const Engine::GroupCommit::Batch& batch) {
    // Every lock of the batch, by key, exclusive where any write needs it so.
    std::map<std::int64_t, bool> locks;
    for (const Engine::GroupCommit::Write* write : batch) {
        std::string prefix;
        locks.try_emplace(LockKey(prefix), false);
        for (const std::string& key : write->path.Keys()) {
            prefix += prefix.empty() ? key : "/" + key;
            locks.try_emplace(LockKey(prefix), false);
        }
        locks[LockKey(prefix)] = true;
        if (write->guard)
            for (const std::string& name : write->guard->LockNames())
                locks[LockKey(k_guardNames + name)] = true;
    }
    std::string keys, modes;
    for (const auto& [key, exclusive] : locks) {
        keys += (keys.empty() ? "{" : ",") + std::to_string(key);
        modes += (modes.empty() ? "{" : ",") + std::string(exclusive ? "t" : "f");
    }
    keys += "}";
    modes += "}";
    const std::vector<Engine::WriteOutcome> outcomes = Transaction(session, [&](PostgresSession&) {
        // The locks are taken in the order of the arrays, which is the order of the keys.
        session.Execute("SELECT CASE WHEN e THEN pg_advisory_xact_lock(k) "
                        "ELSE pg_advisory_xact_lock_shared(k) END "
                        "FROM unnest(CAST(? AS BIGINT[]), CAST(? AS BOOLEAN[])) AS t(k, e)",
                        {keys, modes});
        std::vector<Engine::WriteOutcome> written;
        for (Engine::GroupCommit::Write* write : batch)
            written.push_back(m_tree.Write(session, write->path, write->value, write->guard.get()));
        return written;
    });
    {
        std::lock_guard lock(m_noticesMutex);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (outcomes[i] != Engine::WriteOutcome::Written)
                continue;
            // A key holds no control character, and a value written as JSON no line break.
            std::string entry = batch[i]->path.Text();
            std::string value = batch[i]->value.dump();
            if (entry.size() + value.size() < k_largestEntry)
                entry += "\t" + value;
            m_notices[batch[i]->path.Text()] = std::move(entry);
        }
    }
    m_noticesChanged.notify_one();
    return outcomes;
}

void PostgresJsonTreeStore::Notify() {
    std::unique_ptr<PostgresSession> session;
    for (;;) {
        std::map<std::string, std::string> notices;
        {
            std::unique_lock lock(m_noticesMutex);
            m_noticesChanged.wait(lock, [&] { return m_stopping || !m_notices.empty(); });
            if (m_notices.empty())
                return;
            notices.swap(m_notices);
        }
        try {
            if (!session || !session->IsHealthy()) {
                session = std::make_unique<PostgresSession>(m_connection);
                // An announcement need not be durable: it is worth nothing after a restart.
                session->Execute("SET synchronous_commit TO off");
            }
            // As many entries to an announcement as fit: every announcement wakes every
            // listening process.
            std::vector<std::string> announcements;
            for (const auto& [path, entry] : notices) {
                if (announcements.empty() ||
                    announcements.back().size() + 1 + entry.size() > k_largestNotice)
                    announcements.push_back(m_processToken);
                announcements.back() += "\n" + entry;
            }
            session->Execute("BEGIN");
            for (const std::string& announcement : announcements)
                session->Execute("SELECT pg_notify(?, ?)", {k_channel, announcement});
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
    std::function<void(const TreePath&, const Engine::TreeJson*, bool following)> handler) {
    std::lock_guard lock(m_handlerMutex);
    m_handler = std::move(handler);
    if (m_handler)
        m_handler(TreePath(), nullptr, m_following);
}

void PostgresJsonTreeStore::Listen() {
    auto tell = [this](const TreePath& path, const Engine::TreeJson* value, bool following) {
        std::lock_guard lock(m_handlerMutex);
        m_following = following;
        if (m_handler)
            m_handler(path, value, following);
    };
    // "<process token>", then a line for each path written: "<path>", and "\t<value>" when it
    // fitted.
    auto hear = [&](std::string_view announcement) {
        std::size_t end = announcement.find('\n');
        if (end == std::string_view::npos || announcement.substr(0, end) == m_processToken)
            return;
        while (end != std::string_view::npos) {
            const std::size_t start = end + 1;
            end = announcement.find('\n', start);
            std::string_view entry = announcement.substr(start, end - start);
            const std::size_t tab = entry.find('\t');
            auto path = TreePath::Parse(entry.substr(0, tab));
            if (!path)
                continue;
            if (tab == std::string_view::npos) {
                tell(*path, nullptr, true);
                continue;
            }
            auto value = Engine::TreeJson::parse(entry.substr(tab + 1), nullptr, false);
            tell(*path, value.is_discarded() ? nullptr : &value, true);
        }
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
        tell(TreePath(), nullptr, true);
        pg_conn* connection = session->Connection();
        while (!m_stopping && session->IsHealthy()) {
            int socket = PQsocket(connection);
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(socket, &readable);
            timeval wait{0, 200000};
            if (select(socket + 1, &readable, nullptr, nullptr, &wait) < 0 ||
                !PQconsumeInput(connection))
                break;
            while (PGnotify* notice = PQnotifies(connection)) {
                hear(notice->extra);
                PQfreemem(notice);
            }
        }
        if (!m_stopping)
            tell(TreePath(), nullptr, false);
    }
}

} // namespace Quillory::Server
