/*
 * Saves preferences in two steps: the SQLite file is written into the persistent folder, then the
 * folder is synced to IndexedDB.
 */
#include "Engine/Services/Web/IndexedDbPreferenceStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Web/PersistentFolder.h"

#include <filesystem>

namespace Engine {

std::unique_ptr<PreferenceStore> PreferenceStore::CreateDefault() {
    return std::make_unique<IndexedDbPreferenceStore>();
}

IndexedDbPreferenceStore::IndexedDbPreferenceStore()
    : m_file(std::filesystem::path(PersistentFolder::k_path) / SqlitePreferenceStore::k_fileName) {}

bool IndexedDbPreferenceStore::Save() {
    if (!m_file.Save())
        return false;
    // Must follow the file's save, or the sync could copy the old content.
    PersistentFolder::Sync();
    if (PersistentFolder::IsKept())
        return true;
    // Warns once per store, though every save answers false while the folder is not kept.
    if (!m_toldNotKept)
        Log::Warning("preferences: the browser keeps no data for this page (no IndexedDB, or it is "
                     "full); the values live in memory only");
    m_toldNotKept = true;
    return false;
}

} // namespace Engine
