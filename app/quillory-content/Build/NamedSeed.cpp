/*
 * Folds a name and the build's seed into one 32-bit number, with no other input.
 */
#include "NamedSeed.h"

namespace Halvane::Quillory::Content {

// FNV-1a of the name.
std::uint32_t NamedSeed(std::string_view name, std::uint32_t seed) {
    std::uint32_t hash = 2166136261u ^ seed;
    // Unsigned, so bytes above 127 hash alike whether or not plain char is signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

} // namespace Halvane::Quillory::Content
