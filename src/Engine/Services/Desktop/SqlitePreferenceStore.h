#pragma once
// The preference store in an SQLite database file (in the persistent data folder by default).
// All values are read into memory when the store opens; Save() writes the changed keys in one
// transaction with a full sync, so a killed process leaves either the old or the new values.
// Changes still pending when the store is destroyed are saved then.
//
// Damage costs as little as it can:
// - The file is checked when it opens (SQLite's quick check, and the shape of its table). A
//   damaged file, a file that is no database, a table of another shape or a folder in its place
//   is moved aside (".corrupt", then ".corrupt.2", ... so that no earlier one is overwritten) and
//   the store starts a new file from every row that could still be read from it.
// - After a clean open the file is copied beside it (".last-good"). When a damaged file gave no
//   rows, or lost some, the rows it lacks are taken from that copy.
// - A write that SQLite answers with "corrupt" rebuilds the file from the values in memory.
// The log says what was moved where and where the values came from. A file that cannot be
// opened for another reason (no permission, locked by another process) is left alone and the
// store keeps its values in memory only.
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
    // Opened with this name the store keeps nothing between runs: a store for tests.
    static constexpr const char* k_inMemory = ":memory:";
    // Appended to the store's file name: the copy of the last clean open, and the first name of
    // a damaged file moved aside.
    static constexpr const char* k_lastGoodSuffix = ".last-good";
    static constexpr const char* k_damagedSuffix = ".corrupt";

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    enum class Opened { Clean, Damaged, Unavailable };

    Opened Open();
    void Close();
    bool InMemory() const;
    void KeepLastGoodCopy();
    void RebuildFromDamagedFile();
    void RebuildFromMemory();
    std::size_t AddRowsOfLastGoodCopy(Values& rows) const;
    std::optional<std::filesystem::path> MoveAside() const;
    void StartNewFile(Values values);
    bool WritePending();
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    sqlite3* m_database = nullptr;
    Values m_values;
    // Keys changed since the last save: the new value, or none for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> m_pending;
    bool m_pendingDeleteAll = false;
};

} // namespace Engine
