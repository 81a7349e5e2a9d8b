/*
 * Chooses the generator a draw uses and returns it with its mutex held: the thread's own while a
 * ThreadSeed lives there, otherwise the shared one, created under its lock.
 */
#include "Game/Common/SystemRandom.h"

#include "Engine/Core/Clock.h"

#include <optional>

namespace Halvane::Quillory {

struct SystemRandom::Shared {
    std::mutex lock;
    std::optional<Generator> generator;
};

SystemRandom::Shared& SystemRandom::SharedState() {
    static Shared shared;
    return shared;
}

SystemRandom::Generator& SystemRandom::Acquire(std::unique_lock<std::mutex>& lock) {
    if (ThreadSeed* own = t_threadSeed) {
        lock = std::unique_lock(own->m_lock);
        return own->m_generator;
    }
    Shared& shared = SharedState();
    lock = std::unique_lock(shared.lock);
    if (!shared.generator)
        shared.generator.emplace(std::uint64_t(Engine::TickCountMilliseconds()));
    return *shared.generator;
}

void SystemRandom::Seed(std::uint64_t seed) {
    Shared& shared = SharedState();
    std::lock_guard lock(shared.lock);
    // Replaces the shared generator, restarting its sequence; threads under a ThreadSeed are
    // unaffected.
    shared.generator.emplace(seed);
}

} // namespace Halvane::Quillory
