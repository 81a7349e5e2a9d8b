#pragma once
// The answers of ordered queries (the top 100 of the board), kept in memory and kept current,
// so that readers neither wait for the storage nor lose their answer to every write.
//
// A kept answer holds more children than it answers (k_depthFactor times its limit), in
// order. Each write of this process is applied to it before the write is acknowledged: the
// child enters, moves or leaves, and the children beyond the limit fill the places of those
// that leave. So an answer is never older than an acknowledged write of this process. It is
// read from the storage again before it is answered when so many children left that it may
// miss some; and when the tree changed in a way a child's value does not tell (a write above or
// below the children, or another process's write whose value was not announced), one reader
// reads it again, at most every k_refreshInterval, while the others go on with the answer kept.
// Writes of other processes arrive through the store's external-change handler; while it cannot
// follow them nothing is kept, and every answer is read again at least every k_maxAge, which
// bounds how late another process's write can show should its announcement be lost.
#include "Engine/Services/JsonTree/JsonTreeStore.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

namespace Quillory::Server {

class TopQueryCache {
public:
    struct Query {
        Engine::TreePath path;
        std::string childKey;
        int limit;
        bool operator<(const Query& other) const {
            return std::tie(path.Text(), childKey, limit) <
                   std::tie(other.path.Text(), other.childKey, other.limit);
        }
    };

    using Clock = std::chrono::steady_clock;
    static constexpr int k_depthFactor = 2;
    static constexpr std::chrono::milliseconds k_refreshInterval{200};
    static constexpr std::chrono::seconds k_maxAge{1};

    struct Lookup {
        // What to answer now; null when the answer must be read first.
        std::shared_ptr<const std::string> answer;
        // The caller is to read Depth(limit) children from the storage and hand them to Keep
        // with this ticket (taken before the read).
        bool read = false;
        std::uint64_t ticket = 0;
    };

    explicit TopQueryCache(std::size_t capacity = 64) : m_capacity(capacity) {}

    Lookup Find(const Query& query, Clock::time_point now = Clock::now());
    // How many children to read for a query of that limit.
    static int Depth(int limit) { return limit * k_depthFactor; }
    // Keeps what the storage answered for the query at its depth, with the changes since the
    // ticket applied to it; the answer to the query from it.
    std::shared_ptr<const std::string> Keep(const Query& query, const std::string& stored,
                                            std::uint64_t ticket,
                                            Clock::time_point now = Clock::now());

    // The value at path is now `value` (a write of this process, or of another one).
    void Written(const Engine::TreePath& path, const Engine::TreeJson& value);
    // The tree changed at or below path in a way not known.
    void Changed(const Engine::TreePath& path);
    // Whether changes by other processes are followed (see JsonTreeStore).
    void SetFollowing(bool following);

private:
    struct Child {
        std::string key;
        double number;
        std::string member; // "key":value, as it goes into the answer
        bool operator<(const Child& other) const {
            return std::tie(number, key) < std::tie(other.number, other.key);
        }
    };
    struct Entry {
        std::vector<Child> children; // lowest first
        bool complete = false;       // every child with a number is among them
        bool stale = false;          // must be read again
        bool missing = false;        // may miss children: must be read before it is answered
        Clock::time_point readAt;
        Clock::time_point refreshStarted;
        std::shared_ptr<const std::string> answer; // rendered; null when changed since
    };
    // A change, kept a while for answers that were being read while it came.
    struct Change {
        std::uint64_t sequence;
        Engine::TreePath path;
        std::optional<Engine::TreeJson> value; // none: not known
    };

    static std::shared_ptr<const std::string> Rendered(const Query& query, Entry& entry);
    void Record(Change change);
    void Apply(const Query& query, Entry& entry, const Change& change) const;

    mutable std::mutex m_mutex;
    std::size_t m_capacity;
    std::map<Query, Entry> m_entries; // guarded by m_mutex
    std::deque<Change> m_changes;     // guarded by m_mutex; the latest ones
    std::uint64_t m_sequence = 0;     // guarded by m_mutex
    bool m_following = true;          // guarded by m_mutex
    std::uint64_t m_followedFrom = 0; // guarded by m_mutex: the sequence when following began
};

} // namespace Quillory::Server
