#pragma once
// Fixtures shipped with the tests live under tests/data.
#include <filesystem>

namespace TestSupport {

std::filesystem::path TestDataFolder();

} // namespace TestSupport
