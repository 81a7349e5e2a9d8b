#pragma once
// SDL hands links and folders to xdg-open, found on PATH: this puts a stand-in first on PATH
// (for the life of the test folder) that writes down the one argument it was given.
#include "Support/ServiceTestFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace ServiceTests {

class SystemOpenerStandIn {
public:
    explicit SystemOpenerStandIn(ServiceTestFolder& folder)
        : m_record(folder.Root() / "opened.txt") {
        auto opener = folder.Root() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << m_record.string()
                              << ".part\"\n"
                              << "mv \"" << m_record.string() << ".part\" \"" << m_record.string()
                              << "\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        folder.Environment().Set("PATH", folder.Root().string() + ":" + (path ? path : ""));
    }

    // What the opener was given; waits up to five seconds for it (it runs on its own).
    std::string Opened() const {
        for (int i = 0; i < 500 && !std::filesystem::exists(m_record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::stringstream opened;
        opened << std::ifstream(m_record).rdbuf();
        return opened.str();
    }

private:
    std::filesystem::path m_record;
};

} // namespace ServiceTests
