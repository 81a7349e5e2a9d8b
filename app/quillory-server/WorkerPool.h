#pragma once
// Threads for the work that waits (reading the storage, reading files), so that it never holds
// up the threads that run the connections. Jobs run in the order they came, each on one of the
// threads; the pool finishes the jobs queued before it goes.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Quillory::Server {

class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The job must not throw.
    void Post(std::function<void()> job);

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs; // guarded by m_mutex
    bool m_stopping = false;                  // guarded by m_mutex
    std::vector<std::thread> m_threads;
};

} // namespace Quillory::Server
