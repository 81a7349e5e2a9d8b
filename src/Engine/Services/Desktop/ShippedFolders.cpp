/*
 * Around climbs from the executable towards the file system's root and stops at the first folder
 * with a known layout. OfThisProgram feeds it the running executable's path and keeps the answer
 * for the life of the process. A failed search yields empty paths, not an exception.
 */
#include "Engine/Services/Desktop/ShippedFolders.h"

#include "Engine/Core/Log.h"

namespace Engine {

ShippedFolders ShippedFolders::Around(const std::filesystem::path& executable) {
    std::error_code ignored;
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        const std::filesystem::path share = folder / "share";
        // Either folder is enough, yet all three paths are filled in, so some may name folders
        // that do not exist.
        if (std::filesystem::is_directory(share / "quillory", ignored) ||
            std::filesystem::is_directory(share / "quillory-server", ignored))
            return {share / "quillory", share / "quillory-server" / "cloud-storage",
                    share / "quillory-server"};
        if (std::filesystem::is_directory(folder / "assets", ignored))
            return {folder / "assets", folder / "cloud-storage", folder / "assets"};
        // The root is its own parent, so an absolute path would never become empty and end the
        // loop.
        if (folder == folder.parent_path())
            break;
    }
    return {};
}

const ShippedFolders& ShippedFolders::OfThisProgram() {
    static const ShippedFolders s_folders = [] {
        std::error_code error;
        std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        ShippedFolders found = error ? ShippedFolders{} : Around(executable);
        if (found.assets.empty())
            Log::Error("No shipped assets found around " + executable.string() +
                       " (share/quillory or assets in a folder above it)");
        return found;
    }();
    return s_folders;
}

} // namespace Engine
