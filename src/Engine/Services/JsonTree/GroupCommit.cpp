/*
 * Push queues a write in the lane its hash selects, and that lane's thread in Run takes up to
 * k_maxBatch writes, passes them to m_commit together and then calls each one's done. One mutex
 * guards all queues and the stop flag; it is released during the commit, so pushes can go on
 * meanwhile.
 */
#include "Engine/Services/JsonTree/GroupCommit.h"

#include "Engine/Services/JsonTree/SqlSession.h"

namespace Engine {

// At least one lane must exist, because Push takes the hash modulo the lane count.
GroupCommit::GroupCommit(std::size_t lanes, Commit commit)
    : m_commit(std::move(commit)), m_lanes(std::max<std::size_t>(lanes, 1)) {
    // The vector already has its final size, so the Lane references that Run holds stay valid.
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane)
        m_lanes[lane].thread = std::thread([this, lane] { Run(lane); });
}

GroupCommit::~GroupCommit() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    for (Lane& lane : m_lanes) {
        lane.changed.notify_all();
        lane.thread.join();
    }
}

void GroupCommit::Push(Write write) {
    std::size_t index = 0;
    if (!write.job) {
        std::vector<std::string> names =
            write.guard ? write.guard->LockNames() : std::vector<std::string>();
        index = std::hash<std::string>()(names.empty() ? write.path.Text() : names.front()) %
                m_lanes.size();
    }
    Lane& lane = m_lanes[index];
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            throw SqlError("the store is closing");
        lane.queue.push_back(std::move(write));
    }
    lane.changed.notify_one();
}

void GroupCommit::Run(std::size_t index) {
    Lane& lane = m_lanes[index];
    for (;;) {
        std::vector<Write> taken;
        {
            std::unique_lock lock(m_mutex);
            lane.changed.wait(lock, [&] { return m_stopping || !lane.queue.empty(); });
            if (lane.queue.empty())
                return; // stopping, with nothing left to write
            while (!lane.queue.empty() && taken.size() < k_maxBatch) {
                taken.push_back(std::move(lane.queue.front()));
                lane.queue.pop_front();
            }
        }
        Batch batch;
        // The batch points into taken, which must not grow or shrink until the commit returns.
        for (Write& write : taken)
            batch.push_back(&write);
        std::vector<WriteOutcome> outcomes;
        std::exception_ptr failure;
        try {
            outcomes = m_commit(index, batch);
        } catch (...) {
            failure = std::current_exception();
        }
        // After a throw outcomes is empty and must not be indexed: every write gets the exception
        // and Refused.
        for (std::size_t i = 0; i < taken.size(); ++i)
            taken[i].done(failure, failure ? WriteOutcome::Refused : outcomes[i]);
    }
}

} // namespace Engine
