/*
 * Gives each writer a token bucket: Allow refills it for the time passed and then spends one
 * token, all under one mutex, and sweeps out full buckets whenever the map has grown to a moving
 * threshold.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace Quillory::Server {

bool RateLimiter::Allow(const std::string& writer, Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    if (m_buckets.size() >= m_forgetAt)
        ForgetFullBuckets(now);
    auto [found, created] = m_buckets.try_emplace(writer, Bucket{m_burst, now});
    Bucket& bucket = found->second;
    std::chrono::duration<double> elapsed = now - bucket.updated;
    // Tokens are refilled on demand, with no timer: an empty bucket at rate 0.5 holds 2 tokens
    // after 4 seconds.
    bucket.tokens = std::min(m_burst, bucket.tokens + elapsed.count() * m_rate);
    bucket.updated = now;
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

int RateLimiter::RetryAfterSeconds() const {
    return m_rate > 0 ? std::max(1, int(std::ceil(1 / m_rate))) : 60;
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(m_buckets, [&](const auto& entry) {
        std::chrono::duration<double> elapsed = now - entry.second.updated;
        // A full bucket equals a newly made one, so dropping it changes no later answer.
        return entry.second.tokens + elapsed.count() * m_rate >= m_burst;
    });
    // Forgetting again only once as many new writers came: the cost per write stays constant.
    m_forgetAt = std::max<std::size_t>(4096, m_buckets.size() * 2);
}

} // namespace Quillory::Server
