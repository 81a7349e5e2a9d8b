#pragma once
// The answers of recent ordered queries, kept in memory. An answer is never older than an
// acknowledged write of this process: every write drops the answers it may touch before it is
// acknowledged, and an answer read while a write went on is not kept (the ticket taken before
// the read tells). Writes of other processes arrive through the store's external-change
// handler; while the store cannot follow them, nothing is kept. No answer is used longer than
// k_maxAge, which bounds how late another process's write can show should its announcement
// be lost.
#include "Engine/Services/JsonTree/TreePath.h"

#include <chrono>
#include <cstdint>
#include <map>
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
    static constexpr std::chrono::seconds k_maxAge{1};

    explicit TopQueryCache(std::size_t capacity = 64) : m_capacity(capacity) {}

    std::optional<std::string> Find(const Query& query) const;
    // Taken before reading the answer from the store.
    std::uint64_t Ticket() const;
    // Keeps the answer unless the tree changed since the ticket was taken.
    void Keep(const Query& query, std::string answer, std::uint64_t ticket);
    // The tree changed at or below path.
    void Changed(const Engine::TreePath& path);
    // Whether changes by other processes are followed (see JsonTreeStore).
    void SetFollowing(bool following);

private:
    mutable std::mutex m_mutex;
    std::size_t m_capacity;
    struct Kept {
        std::string answer;
        Clock::time_point at;
    };
    std::map<Query, Kept> m_answers; // guarded by m_mutex
    std::uint64_t m_changes = 0;     // guarded by m_mutex
    bool m_following = true;         // guarded by m_mutex
};

} // namespace Quillory::Server
