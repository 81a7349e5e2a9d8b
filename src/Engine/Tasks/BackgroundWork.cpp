/*
 * Runs posted jobs on a fixed set of threads that share one queue, guarded by one mutex. Post adds
 * a job and wakes a worker, which takes the oldest job, runs it unlocked and then reports whether
 * the pool has become idle. At shutdown the workers finish the job in hand, and those still queued
 * are cancelled instead of run.
 */
#include "Engine/Tasks/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

namespace {

// Two workers: a picture decodes while another is written, and the machines this runs on
// have at least two cores.
constexpr unsigned k_workerCount = 2;

class Workers {
public:
    Workers() {
        for (unsigned i = 0; i < k_workerCount; ++i)
            m_threads.emplace_back([this] { Work(); });
    }
    ~Workers() {
        std::deque<Job> left;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            // Taken out under the lock, so no worker can start a job that is about to be
            // cancelled.
            left.swap(m_jobs);
        }
        m_wake.notify_all();
        for (auto& thread : m_threads)
            thread.join();
        // Cancelled after the joins and without the lock, so a cancel callback neither overlaps a
        // running job nor holds up the mutex.
        for (auto& job : left)
            job.cancel();
    }

    void Post(std::function<void()> run, std::function<void()> cancel) {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back({std::move(run), std::move(cancel)});
        }
        m_wake.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_mutex);
        // An empty queue is not enough: a job leaves it before it runs, and m_busy covers that
        // time.
        m_idle.wait(lock, [this] { return m_jobs.empty() && m_busy == 0; });
    }

private:
    struct Job {
        std::function<void()> run, cancel;
    };

    void Work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            ++m_busy;
            // Unlocked while the job runs, so the other worker can take jobs and the job itself
            // may post more.
            lock.unlock();
            job.run();
            job = {}; // what the job captured goes before the worker counts as idle
            lock.lock();
            --m_busy;
            if (m_jobs.empty() && m_busy == 0)
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<Job> m_jobs;
    int m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

Workers& TheWorkers() {
    static Workers s_workers;
    return s_workers;
}

} // namespace

void BackgroundWork::Post(std::function<void()> job, std::function<void()> cancel) {
    TheWorkers().Post(std::move(job), std::move(cancel));
}

void BackgroundWork::WaitUntilIdle() {
    TheWorkers().WaitUntilIdle();
}

} // namespace Engine
