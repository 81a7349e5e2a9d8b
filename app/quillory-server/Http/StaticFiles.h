#pragma once
// The files of one folder, read-only: a path below the folder answers the file's bytes with a
// type by its extension. Nothing outside the folder is reachable: keys of the path must be
// names ("." and ".." are not), and a file a link leads out of the folder is not served.
#include "Http/HttpMessages.h"

#include <filesystem>
#include <string_view>

namespace Quillory::Server {

class StaticFiles {
public:
    // Throws std::runtime_error when the folder is not there.
    explicit StaticFiles(const std::filesystem::path& folder);

    // The answer for a path relative to the folder (decoded, "/" between names). It reads the
    // file, so it may wait for the disk.
    HttpResponse Answer(std::string_view relative) const;

private:
    std::filesystem::path m_folder; // canonical
};

} // namespace Quillory::Server
