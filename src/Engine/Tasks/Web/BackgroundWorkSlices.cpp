// The browser build has no threads: background work runs on the main thread, one job per turn of
// the browser's task queue, so that frames and input go on between jobs and a frame waits for at
// most one of them. Jobs keep their order.
#include "Engine/Tasks/BackgroundWork.h"

#include <deque>
#include <emscripten.h>

namespace Engine {

namespace {

std::deque<std::function<void()>> s_jobs;

void RunNext(void*) {
    if (s_jobs.empty())
        return;
    std::function<void()> job = std::move(s_jobs.front());
    s_jobs.pop_front();
    if (!s_jobs.empty())
        emscripten_async_call(RunNext, nullptr, 0);
    job();
}

} // namespace

void BackgroundWork::Post(std::function<void()> job, std::function<void()>) {
    s_jobs.push_back(std::move(job));
    if (s_jobs.size() == 1)
        emscripten_async_call(RunNext, nullptr, 0);
}

void BackgroundWork::WaitUntilIdle() {
    while (!s_jobs.empty())
        RunNext(nullptr);
}

} // namespace Engine
