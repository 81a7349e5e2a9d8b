#pragma once
// A fresh temporary folder for one test, with the platform services pointed into it: the
// persistent data folder is <folder>/data and the asset folder <folder>/assets. Every service is
// reset before and after, and the environment is restored, so no test sees another's state or
// touches the real home folder.
#include "Support/ScopedEnvironment.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ServiceTests {

class ServiceTestFolder {
public:
    ServiceTestFolder();
    ~ServiceTestFolder();
    ServiceTestFolder(const ServiceTestFolder&) = delete;
    ServiceTestFolder& operator=(const ServiceTestFolder&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path Data() const { return m_root / "data"; }
    std::filesystem::path Assets() const { return m_root / "assets"; }

    // Writes a file under the asset folder, making its folders.
    void WriteAsset(const std::string& relativePath, std::string_view content) const;
    void WriteAsset(const std::string& relativePath,
                    const std::vector<std::uint8_t>& content) const;

    // Variables set here are put back with the others when the folder goes.
    ScopedEnvironment& Environment() { return m_environment; }

    static void ResetServices();

private:
    std::filesystem::path m_root;
    ScopedEnvironment m_environment;
};

} // namespace ServiceTests
