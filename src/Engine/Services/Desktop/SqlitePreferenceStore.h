#pragma once
// The preference store in an SQLite database file (in the persistent data folder by default).
// All values are read into memory when the store opens; Save() writes the changed keys in one
// transaction with a full sync, so a killed process leaves either the old or the new values.
// Changes still pending when the store is destroyed are saved then. A damaged database file is
// moved aside (".corrupt") and the store starts empty; a file that cannot be opened for another
// reason is left alone and the store keeps its values in memory only.
#include "Engine/Services/PreferenceStore.h"

#include <filesystem>
#include <map>
#include <optional>
#include <variant>

struct sqlite3;

namespace Engine {

class SqlitePreferenceStore : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    static constexpr const char* k_fileName = "preferences.sqlite";

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

private:
    using Value = std::variant<int, std::string>;

    // SQLite result codes.
    int Open();
    int ReadAll();
    void Close();
    void MoveAside();
    bool WritePending();
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    sqlite3* m_database = nullptr;
    std::map<std::string, Value, std::less<>> m_values;
    // Keys changed since the last save: the new value, or none for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> m_pending;
    bool m_pendingDeleteAll = false;
};

} // namespace Engine
