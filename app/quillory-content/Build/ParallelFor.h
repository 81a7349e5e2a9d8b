#pragma once
// Runs work(i) for every i below count on up to `jobs` threads. The first error thrown by a
// piece of work is thrown again once every thread has stopped.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Halvane::Quillory::Content {

template <class Work> void ParallelFor(size_t count, unsigned jobs, Work work) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
                next = count; // the others stop after their current piece
            }
        }
    };
    std::vector<std::thread> threads;
    const size_t extra = std::min<size_t>(std::max(jobs, 1u), std::max<size_t>(count, 1)) - 1;
    for (size_t t = 0; t < extra; ++t)
        threads.emplace_back(worker);
    worker();
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Halvane::Quillory::Content
