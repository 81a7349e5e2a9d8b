/*
 * Hashes text with XXH3-128 and spells the two 64-bit halves as fixed-width hexadecimal.
 */
#include "Engine/Services/Hash128.h"

#include <xxhash.h>

namespace Engine {

Hash128 Hash128::Compute(std::string_view utf8) {
    XXH128_hash_t hash = XXH3_128bits(utf8.data(), utf8.size());
    return {hash.high64, hash.low64};
}

std::string Hash128::ToString() const {
    constexpr char digits[] = "0123456789abcdef";
    std::string text(32, '0');
    // Step i = 0 takes the lowest four bits of each half and fills text[15] and text[31].
    for (int i = 0; i < 16; ++i) {
        text[15 - i] = digits[(high >> (4 * i)) & 0xF];
        text[31 - i] = digits[(low >> (4 * i)) & 0xF];
    }
    return text;
}

} // namespace Engine
