/*
 * Collects jobs in a mutex-guarded list and empties it one batch at a time.
 */
#include "Engine/Core/MainThreadDispatcher.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

void MainThreadDispatcher::Post(std::function<void()> job) {
    Runtime::WithCurrentDispatcher([&](MainThreadDispatcher& d) { d.Enqueue(std::move(job)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> job) {
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
}

bool MainThreadDispatcher::HasPending() const {
    std::lock_guard lock(m_mutex);
    return !m_jobs.empty();
}

void MainThreadDispatcher::RunPending() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(m_mutex);
        // The lock covers only the swap, so a job may post again without deadlock; the new job
        // lands in the emptied m_jobs and waits for the next call.
        jobs.swap(m_jobs);
    }
    for (auto& job : jobs) {
        try {
            job();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

} // namespace Engine
