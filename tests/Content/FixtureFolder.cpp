/*
 * Copies the test content into a folder named after the process and the running test, and deletes
 * it afterwards.
 */
#include "FixtureFolder.h"

#include "Support/TestData.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace ContentTests {

// Create it only while a test runs: current_test_info() is null otherwise.
FixtureFolder::FixtureFolder()
    : m_root(std::filesystem::temp_directory_path() /
             ("quillory-content-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an earlier run with the same process id may have left.
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
    std::filesystem::copy(TestSupport::TestDataFolder() / "content", Sources(),
                          std::filesystem::copy_options::recursive);
}

FixtureFolder::~FixtureFolder() {
    std::filesystem::remove_all(m_root);
}

} // namespace ContentTests
