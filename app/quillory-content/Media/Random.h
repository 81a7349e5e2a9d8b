#pragma once
// A small seeded generator whose sequence is the same on every platform and library version,
// unlike the standard distributions; every synthesised asset draws from one.
#include <cstddef>
#include <cstdint>

namespace Quillory::ContentMedia {

class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}

    uint32_t NextU32() { return static_cast<uint32_t>(Next() >> 32); }

    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

    double Range(double low, double high) { return low + (high - low) * Unit(); }

    // Uniform in [0, count); count must be positive.
    std::size_t Index(std::size_t count) { return static_cast<std::size_t>(Unit() * count); }

    bool Chance(double probability) { return Unit() < probability; }

private:
    // SplitMix64: a full-period sequence with good mixing from any seed, zero included.
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t m_state;
};

} // namespace Quillory::ContentMedia
