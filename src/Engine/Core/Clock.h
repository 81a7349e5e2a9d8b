#pragma once
// Milliseconds since an arbitrary fixed point, from the monotonic clock.
#include <chrono>
#include <cstdint>

namespace Engine {

inline std::int64_t TickCountMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Engine
