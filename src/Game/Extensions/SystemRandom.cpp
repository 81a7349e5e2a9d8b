/*
 * Keeps one Mersenne Twister per process behind a mutex; SysRand returns an object that holds the
 * lock and draws from it in place.
 */
#include "Game/Extensions/SystemRandom.h"

#include "Engine/Core/Clock.h"

#include <optional>

namespace Halvane::Quillory {

namespace {

struct SharedRandom {
    std::mutex lock;
    std::optional<std::mt19937> _random;
};

SharedRandom& Shared() {
    static SharedRandom shared;
    return shared;
}

} // namespace

int SystemRandom::LockedGenerator::Next(int minValue, int maxValue) {
    if (maxValue <= minValue)
        return minValue;
    // The distribution includes both ends, hence the − 1, which cannot overflow after the range
    // check.
    return std::uniform_int_distribution<int>(minValue, maxValue - 1)(*m_random);
}

SystemRandom::LockedGenerator SystemRandom::SysRand() {
    SharedRandom& shared = Shared();
    // Locked before the test, so two first callers cannot both create the generator.
    std::unique_lock lock(shared.lock);
    if (!shared._random)
        shared._random.emplace(std::uint32_t(Engine::TickCountMilliseconds()));
    return LockedGenerator(std::move(lock), *shared._random);
}

void SystemRandom::Seed(std::uint32_t seed) {
    SharedRandom& shared = Shared();
    std::lock_guard lock(shared.lock);
    shared._random.emplace(seed);
}

} // namespace Halvane::Quillory
