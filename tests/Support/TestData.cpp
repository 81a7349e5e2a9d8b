/*
 * Finds the fixtures through an environment variable, or else relative to the working directory.
 */
#include "Support/TestData.h"

#include <cstdlib>

namespace TestSupport {

std::filesystem::path TestDataFolder() {
    const char* folder = std::getenv("QUILLORY_TEST_DATA");
    return folder ? std::filesystem::path(folder) : std::filesystem::path("tests/data");
}

} // namespace TestSupport
