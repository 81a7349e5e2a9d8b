#pragma once
// Where a desktop program finds the files it ships with, from the place of its own executable:
// no path is compiled in, so a tree can be moved or unpacked anywhere and still find its files.
// The executable's folder and then each folder above it is asked, nearest first, for one of two
// layouts:
// - installed: <prefix>/share/quillory beside <prefix>/games (or bin), and the server package's
//   files in <prefix>/share/quillory-server (its pictures in cloud-storage/ there); either
//   package may be installed alone;
// - a build tree: assets/ and cloud-storage/ at the top of the build folder, as the content build
//   writes them (the server's files among the assets), whatever folder of the build the
//   executable sits in.
#include <filesystem>

namespace Engine {

struct ShippedFolders {
    std::filesystem::path assets; // empty when neither layout was found
    std::filesystem::path cloudStorage;
    std::filesystem::path serverFiles; // what the server ships beside its pictures

    static ShippedFolders Around(const std::filesystem::path& executable);
    // Of the running program, found once.
    static const ShippedFolders& OfThisProgram();
};

} // namespace Engine
