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
// - After a clean open the file is copied beside it (".last-good"). Three copies are kept: once
//   a day the copy moves on to ".last-good.1" and that one to ".last-good.2" (the oldest is
//   dropped), and a copy is never replaced by a store with fewer values or fewer saves behind
//   it without first moving on. Each save counts in the file's user_version, so a copy knows
//   how many saves it holds.
// - A file that is missing or empty while a copy holds values is started afresh from the
//   copies, and the rows a damaged file lacks are taken from them (the newest copy first).
// - A write that SQLite answers with "corrupt" rebuilds the file from the values in memory.
// - A file that cannot be written (a read-only folder, a full disk) is read as it is, read-only
//   if need be, and changes stay in memory: every later Save() tries again. A file that cannot
//   even be read is left alone, and the values are taken from the copies.
// The log says what was moved where and where the values came from; Status() tells the player
// what they need to know.
#include "Engine/Services/PreferenceStore.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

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
    // The copies kept: ".last-good", ".last-good.1", ".last-good.2".
    static constexpr int k_lastGoodCopies = 3;
    // The shortest time between two moves of the copies.
    static constexpr std::chrono::hours k_copyAge{24};
    // The name of the copy of this generation (0 the newest).
    static std::filesystem::path LastGoodCopy(const std::filesystem::path& file, int generation);

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::optional<std::string>
    LastGoodString(std::string_view key,
                   const std::function<bool(std::string_view)>& isReadable) override;

    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    enum class Opened { Clean, Lost, Damaged, ReadOnly, Unavailable };
    // A last good copy as it was when the store opened.
    struct Copy {
        std::filesystem::path file;
        Values values;
        int saves = 0;
    };

    Opened Open();
    Opened OpenReadOnly();
    void Close();
    bool InMemory() const;
    bool IsLost() const;
    void ReadCopies();
    int MostSavesOfCopies() const;
    bool CopiesHoldValues() const;
    std::string AddValuesOfCopies(Values& values) const;
    void RefreshLastGoodCopies();
    void MoveCopiesOn() const;
    bool WriteLastGoodCopy() const;
    void RestoreFromCopies();
    void TakeCopiesInstead();
    void RebuildFromDamagedFile();
    void RebuildFromMemory();
    std::optional<std::filesystem::path> MoveAside(std::error_code& error) const;
    void PendEverything();
    void StartNewFile(Values values);
    void ReplaceLater(const std::error_code& error);
    int OpenForWriting();
    int Commit();
    int WritePending();
    void CannotWrite(int result, std::error_code systemError);
    void Restored();
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    sqlite3* m_database = nullptr;
    // Whether m_database may be written; a store read read-only tries to reopen at each save.
    bool m_writable = false;
    // Whether the damaged file on disk is to be moved aside before the next write.
    bool m_replaceFile = false;
    // Whether ".last-good" was written at this open, and is to be written again after the next
    // save because a value in it proved unreadable.
    bool m_copiedAtOpen = false;
    bool m_copyAgain = false;
    int m_saves = 0;
    Values m_values;
    // Keys changed since the last save: the new value, or none for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> m_pending;
    bool m_pendingDeleteAll = false;
    std::vector<Copy> m_copies; // newest first
};

} // namespace Engine
