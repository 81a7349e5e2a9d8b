#pragma once
// A fresh temporary folder for one test holding a copy of the small content set under
// tests/data/content in its subfolder "content"; removed again with the object.
#include <filesystem>

namespace ContentTests {

class FixtureFolder {
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path Sources() const { return m_root / "content"; }

private:
    std::filesystem::path m_root;
};

} // namespace ContentTests
