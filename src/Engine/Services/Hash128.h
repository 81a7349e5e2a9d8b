#pragma once
// A 128-bit hash of a text, stable across runs, builds and versions: XXH3-128 (seed 0) of the
// text's UTF-8 bytes. Written as 32 lower-case hexadecimal digits: the high 64 bits, then the
// low 64 bits, each most significant digit first (xxHash's canonical big-endian form). Saved
// data is named by it, so the function must never change.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Hash128 Compute(std::string_view utf8);
    std::string ToString() const;
    bool operator==(const Hash128&) const = default;
};

} // namespace Engine
