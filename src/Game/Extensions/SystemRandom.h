#pragma once
// The process-wide random integer source. It is created on first use, seeded with the
// millisecond tick count, and shared by every caller, generator runs on worker threads included:
// its creation and every draw are serialised by one lock.
#include <cstdint>
#include <mutex>
#include <random>

namespace Halvane::Quillory {

class SystemRandom {
public:
    // Holds the lock for as long as it lives, so that a caller drawing many numbers in a row
    // (a shuffle) takes the lock once. Calling SysRand() or Next() on the same thread while one
    // is alive deadlocks.
    class LockedGenerator {
    public:
        // minValue <= r < maxValue; minValue itself when the range is empty.
        int Next(int minValue, int maxValue);

    private:
        friend class SystemRandom;
        LockedGenerator(std::unique_lock<std::mutex> lock, std::mt19937& random)
            : m_lock(std::move(lock)), m_random(&random) {}

        std::unique_lock<std::mutex> m_lock;
        std::mt19937* m_random;
    };

    static LockedGenerator SysRand();
    static int Next(int minValue, int maxValue) { return SysRand().Next(minValue, maxValue); }

    // The one way to make random orders repeatable, for tests and content tools; the game itself
    // never reseeds.
    static void Seed(std::uint32_t seed);
};

} // namespace Halvane::Quillory
