#pragma once
// The preference store of the browser build: the SQLite store in the persistent folder, written
// out to IndexedDB after every save (PersistentFolder.h). A save counts as durable only while the
// folder is kept; where it is not, Save() answers false and the values live on in memory.
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"

namespace Engine {

class IndexedDbPreferenceStore : public PreferenceStore {
public:
    IndexedDbPreferenceStore();

    bool HasKey(std::string_view key) const override { return m_file.HasKey(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return m_file.GetString(key, fallback);
    }
    int GetInt(std::string_view key, int fallback = 0) const override {
        return m_file.GetInt(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        m_file.SetString(key, value);
    }
    void SetInt(std::string_view key, int value) override { m_file.SetInt(key, value); }
    void DeleteKey(std::string_view key) override { m_file.DeleteKey(key); }
    void DeleteAll() override { m_file.DeleteAll(); }
    bool Save() override;

private:
    SqlitePreferenceStore m_file;
    bool m_toldNotKept = false;
};

} // namespace Engine
