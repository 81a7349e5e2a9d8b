#pragma once
// The browser build's persistent data folder: a folder of the page's virtual file system that is
// kept in the browser's IndexedDB. The page reads it back before the game starts
// (PersistentFolder.pre.js); Sync writes it out, after every save and when the page is hidden or
// left. Where IndexedDB is unavailable (a private window) or full, the folder lives in memory
// only and IsKept answers false.
namespace Engine {

class PersistentFolder {
public:
    static constexpr const char* k_path = "/data";

    // Writes the folder to IndexedDB soon; a write already under way is followed by one more.
    static void Sync();
    // False once reading or writing the folder failed.
    static bool IsKept();
};

} // namespace Engine
