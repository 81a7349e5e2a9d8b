#pragma once
// Jobs posted from any thread run on the main thread at the start of the next frame, in the
// order they were posted. A job posted while jobs run waits for the following frame.
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class MainThreadDispatcher {
public:
    // Posts to the running engine; a post with no engine running is dropped.
    static void Post(std::function<void()> job);

    void Enqueue(std::function<void()> job);
    void RunPending();
    bool HasPending() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_jobs;
};

} // namespace Engine
