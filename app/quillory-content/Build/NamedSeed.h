#pragma once
// A seed of its own for each named piece of the build (a picture, a category's levels in one
// translation), so that a build gives the same result from run to run, however many threads
// share the work.
#include <cstdint>
#include <string_view>

namespace Halvane::Quillory::Content {

std::uint32_t NamedSeed(std::string_view name, std::uint32_t seed);

} // namespace Halvane::Quillory::Content
