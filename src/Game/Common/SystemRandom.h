#pragma once
// The process-wide random integer source. It is created on first use, seeded with the
// millisecond tick count, and shared by every caller, generator runs on worker threads included:
// its creation and every draw are serialised by one lock.
#include <cstdint>
#include <mutex>

namespace Halvane::Quillory {

class SystemRandom {
    // wyrand: one word of state and one wide multiplication per draw, fast enough for a shuffle of
    // the letter pool at every free cell; bounded draws by multiplication and rejection.
    class Generator {
    public:
        explicit Generator(std::uint64_t seed) : m_state(seed) {}

        std::uint32_t Bits() {
            m_state += 0xA0761D6478BD642Full;
            const unsigned __int128 product =
                static_cast<unsigned __int128>(m_state) * (m_state ^ 0xE7037ED1A0B428DBull);
            return std::uint32_t(std::uint64_t(product >> 64) ^ std::uint64_t(product));
        }

        // Uniform in 0 … bound − 1, for bound > 0.
        std::uint32_t Below(std::uint32_t bound) {
            std::uint64_t product = std::uint64_t(Bits()) * bound;
            if (std::uint32_t(product) < bound) {
                const std::uint32_t threshold = (0u - bound) % bound;
                while (std::uint32_t(product) < threshold)
                    product = std::uint64_t(Bits()) * bound;
            }
            return std::uint32_t(product >> 32);
        }

    private:
        std::uint64_t m_state;
    };

public:
    // Holds the lock for as long as it lives, so that a caller drawing many numbers in a row
    // (a shuffle) takes the lock once. Calling SysRand() or Next() on the same thread while one
    // is alive deadlocks.
    class LockedGenerator {
    public:
        LockedGenerator(const LockedGenerator&) = delete;
        LockedGenerator& operator=(const LockedGenerator&) = delete;
        ~LockedGenerator() { *m_shared = m_random; }

        // minValue <= r < maxValue; minValue itself when the range is empty.
        int Next(int minValue, int maxValue) {
            if (maxValue <= minValue)
                return minValue;
            const std::uint32_t range = std::uint32_t(maxValue) - std::uint32_t(minValue);
            return int(std::uint32_t(minValue) + m_random.Below(range));
        }

    private:
        friend class SystemRandom;
        // Draws from a copy, written back at the end, that the compiler can keep in registers.
        LockedGenerator(std::unique_lock<std::mutex> lock, Generator& shared)
            : m_lock(std::move(lock)), m_shared(&shared), m_random(shared) {}

        std::unique_lock<std::mutex> m_lock;
        Generator* m_shared;
        Generator m_random;
    };

    static LockedGenerator SysRand() {
        std::unique_lock<std::mutex> lock;
        Generator& shared = Acquire(lock);
        return LockedGenerator(std::move(lock), shared);
    }
    static int Next(int minValue, int maxValue) { return SysRand().Next(minValue, maxValue); }

    // The one way to make random orders repeatable, for tests and content tools; the game itself
    // never reseeds.
    static void Seed(std::uint64_t seed);

    // While one lives, draws on its thread come from a generator of its own, seeded here, and
    // not from the shared one: a content tool gives each piece of work a seed of its own and
    // gets the same result whichever thread runs it and however many run.
    class ThreadSeed {
    public:
        explicit ThreadSeed(std::uint64_t seed) : m_generator(seed), m_outer(t_threadSeed) {
            t_threadSeed = this;
        }
        ~ThreadSeed() { t_threadSeed = m_outer; }
        ThreadSeed(const ThreadSeed&) = delete;
        ThreadSeed& operator=(const ThreadSeed&) = delete;

    private:
        friend class SystemRandom;
        Generator m_generator;
        std::mutex m_lock; // a LockedGenerator holds a lock; no other thread ever takes this one
        ThreadSeed* m_outer;
    };

private:
    // Locks the shared generator, creating it on first use. SysRand stays inline so that the
    // copy a LockedGenerator draws from never leaves the caller's frame.
    static Generator& Acquire(std::unique_lock<std::mutex>& lock);

    struct Shared;
    static Shared& SharedState();
    static inline thread_local ThreadSeed* t_threadSeed = nullptr;
};

} // namespace Halvane::Quillory
