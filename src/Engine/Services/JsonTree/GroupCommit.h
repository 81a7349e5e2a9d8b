#pragma once
// Writes waiting for their transaction. Each of a number of lanes has a thread that takes what
// queued up in its lane meanwhile and commits it as one batch: many writes, one durable commit.
// A write's lane follows the first lock name of its guard, or its path when it has none: so the
// writes of one writer, and the unguarded writes to one path, commit and are done in the order
// they came, while others commit side by side in other lanes.
#include "Engine/Services/JsonTree/JsonTreeStore.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

class GroupCommit {
public:
    // Batches beyond this wait for the next transaction, so that one commit stays short.
    static constexpr std::size_t k_maxBatch = 512;

    struct Write {
        TreePath path;
        TreeJson value;
        std::shared_ptr<WriteGuard> guard;
        // When set, this runs in the batch's transaction instead of a tree write (lane 0).
        std::function<void(SqlSession&)> job;
        WriteDone done;
    };
    using Batch = std::vector<Write*>;
    // Commits the batch as one transaction of the lane's own and answers each write's
    // outcome, in order; throws when the transaction failed, and then none of them is written.
    using Commit = std::function<std::vector<WriteOutcome>(std::size_t lane, const Batch& batch)>;

    GroupCommit(std::size_t lanes, Commit commit);
    // Commits what is queued, then stops.
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Throws SqlError once stopping.
    void Push(Write write);

private:
    struct Lane {
        std::deque<Write> queue; // guarded by m_mutex
        std::condition_variable changed;
        std::thread thread;
    };
    void Run(std::size_t lane);

    Commit m_commit;
    std::mutex m_mutex;
    bool m_stopping = false; // guarded by m_mutex
    std::vector<Lane> m_lanes;
};

} // namespace Engine
