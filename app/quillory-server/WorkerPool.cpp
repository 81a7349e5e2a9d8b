/*
 * Runs posted jobs on a fixed set of threads fed by one queue: Post appends under the mutex and
 * wakes one thread, Work takes from the front, and the destructor raises the stop flag, wakes them
 * all and joins.
 */
#include "WorkerPool.h"

#include <algorithm>

namespace Quillory::Server {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        m_threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
            // Past the wait, an empty queue means stopping, so jobs still queued run first.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs with the mutex released, so other threads can post and take jobs meanwhile.
        job();
    }
}

} // namespace Quillory::Server
