#pragma once
// How often each writer may write: a bucket of `burst` writes per writer that refills at `rate`
// writes per second. Thread-safe. Buckets that are full again are forgotten now and then, so
// the memory held follows the writers active lately.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Quillory::Server {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double burst, double rate) : m_burst(burst), m_rate(rate) {}

    // Takes one write from the writer's bucket; false when it is empty.
    bool Allow(const std::string& writer, Clock::time_point now = Clock::now());
    // Seconds until the writer may write again (at least 1).
    int RetryAfterSeconds() const;

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    void ForgetFullBuckets(Clock::time_point now);

    double m_burst;
    double m_rate;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets; // guarded by m_mutex
    std::size_t m_forgetAt = 4096;                     // guarded by m_mutex
};

} // namespace Quillory::Server
