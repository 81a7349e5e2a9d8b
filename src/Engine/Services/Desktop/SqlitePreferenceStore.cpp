#include "Engine/Services/Desktop/SqlitePreferenceStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <unistd.h>

namespace Engine {

// The browser build's default is the IndexedDB form (Web/IndexedDbPreferenceStore.h).
#ifndef __EMSCRIPTEN__
std::unique_ptr<PreferenceStore> PreferenceStore::CreateDefault() {
    return std::make_unique<SqlitePreferenceStore>(DeviceInfo::Instance().PersistentDataPath() /
                                                   SqlitePreferenceStore::k_fileName);
}
#endif

namespace {

using Values = SqlitePreferenceStore::Values;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", std::size_t(sqlite3_column_bytes(statement, column)));
}

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

bool IsDamage(int result) {
    return (result & 0xFF) == SQLITE_CORRUPT || (result & 0xFF) == SQLITE_NOTADB;
}

// Besides damage, what the file holds can make the store unusable without SQLite calling it
// damage: a schema format newer than this SQLite ("unsupported file format"), something else
// named "preferences", or a header that claims a version SQLite only reads, which makes a file
// that may be written read-only.
bool IsUnusableContent(int result, sqlite3* database, const std::filesystem::path& file) {
    if ((result & 0xFF) == SQLITE_ERROR)
        return true;
    const bool readOnly = (result & 0xFF) == SQLITE_READONLY ||
                          (result == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1);
    return readOnly && access(file.c_str(), W_OK) == 0;
}

int OpenDatabase(const std::filesystem::path& file, int flags, sqlite3** database) {
    int result = sqlite3_open_v2(file.c_str(), database, flags, nullptr);
    if (result == SQLITE_OK)
        sqlite3_busy_timeout(*database, 2000);
    return result;
}

// Write-ahead logging with a full sync: one sync per save, and each save all or nothing.
int Configure(sqlite3* database) {
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS preferences ("
                            "key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"})
        if (int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
            result != SQLITE_OK)
            return result;
    return SQLITE_OK;
}

// Exactly the two columns the store writes, with the key as primary key; INSERT OR REPLACE
// would fail, or keep duplicates, on any other shape.
bool HasStoreShape(sqlite3* database) {
    Statement columns = Prepare(database, "PRAGMA table_info(preferences)");
    int count = 0;
    bool shaped = columns != nullptr;
    while (shaped && sqlite3_step(columns.get()) == SQLITE_ROW) {
        const std::string name = ColumnText(columns.get(), 1);
        const bool primaryKey = sqlite3_column_int(columns.get(), 5) == 1;
        shaped = (count == 0 && name == "key" && primaryKey) ||
                 (count == 1 && name == "value" && !primaryKey);
        ++count;
    }
    return shaped && count == 2;
}

// SQLITE_OK when the quick check finds the file sound, SQLITE_CORRUPT when it reports damage.
int QuickCheck(sqlite3* database) {
    Statement check = Prepare(database, "PRAGMA quick_check");
    if (!check)
        return sqlite3_errcode(database);
    int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW)
        return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    return ColumnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void ReadRow(sqlite3_stmt* statement, int keyColumn, Values& values) {
    if (sqlite3_column_type(statement, keyColumn) == SQLITE_NULL)
        return;
    std::string key = ColumnText(statement, keyColumn);
    if (sqlite3_column_type(statement, keyColumn + 1) == SQLITE_INTEGER)
        values[key] = int(sqlite3_column_int(statement, keyColumn + 1));
    else
        values[key] = ColumnText(statement, keyColumn + 1);
}

int ReadAll(sqlite3* database, Values& values) {
    values.clear();
    Statement select = Prepare(database, "SELECT key, value FROM preferences");
    if (!select)
        return sqlite3_errcode(database);
    int result;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW)
        ReadRow(select.get(), 0, values);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// Every row of a damaged file that can still be read. The rows are read in rowid order; where a
// stretch cannot be read, the first readable rowid after it is searched for (doubling the step,
// then halving it back), and reading goes on from there. complete is false when anything was
// skipped.
class RowRecovery {
public:
    explicit RowRecovery(sqlite3* database)
        : m_scan(
              Prepare(database,
                      "SELECT rowid, key, value FROM preferences WHERE rowid >= ? ORDER BY rowid")),
          m_probe(Prepare(database, "SELECT rowid, key, value FROM preferences WHERE rowid >= ? "
                                    "ORDER BY rowid LIMIT 1")) {}

    Values Read(bool& complete) {
        Values rows;
        complete = m_scan && m_probe;
        if (!complete)
            return rows;
        std::optional<std::int64_t> from = std::numeric_limits<std::int64_t>::min();
        // Each stretch skipped moves on by at least one rowid; the bound only guards against a
        // file that answers differently each time it is asked.
        for (int stretch = 0; from && stretch < 100000; ++stretch) {
            const std::int64_t failedAt = ReadFrom(*from, rows);
            if (failedAt == k_done)
                return rows;
            complete = false;
            from = FirstReadableAfter(failedAt);
        }
        return rows;
    }

private:
    static constexpr std::int64_t k_done = std::numeric_limits<std::int64_t>::max();

    // Reads rows from rowid `from` on; the rowid where reading failed, or k_done.
    std::int64_t ReadFrom(std::int64_t from, Values& rows) {
        sqlite3_reset(m_scan.get());
        sqlite3_bind_int64(m_scan.get(), 1, from);
        std::int64_t next = from;
        int result;
        while ((result = sqlite3_step(m_scan.get())) == SQLITE_ROW) {
            const std::int64_t rowid = sqlite3_column_int64(m_scan.get(), 0);
            ReadRow(m_scan.get(), 1, rows);
            if (rowid == k_done)
                return k_done;
            next = rowid + 1;
        }
        return result == SQLITE_DONE ? k_done : next;
    }

    // Whether the first row at or after rowid can be read (or there is none).
    bool Readable(std::int64_t rowid) {
        sqlite3_reset(m_probe.get());
        sqlite3_bind_int64(m_probe.get(), 1, rowid);
        const int result = sqlite3_step(m_probe.get());
        return result == SQLITE_ROW || result == SQLITE_DONE;
    }

    // Rowids span the whole 64-bit range, so distances between them are taken unsigned.
    static std::uint64_t Distance(std::int64_t from, std::int64_t to) {
        return std::uint64_t(to) - std::uint64_t(from);
    }
    static std::int64_t Advance(std::int64_t from, std::uint64_t by) {
        return std::int64_t(std::uint64_t(from) + by);
    }

    std::optional<std::int64_t> FirstReadableAfter(std::int64_t failedAt) {
        std::int64_t unreadable = failedAt;
        for (std::uint64_t step = 1; step != 0 && step <= Distance(failedAt, k_done); step *= 2) {
            const std::int64_t probe = Advance(failedAt, step);
            if (!Readable(probe)) {
                unreadable = probe;
                continue;
            }
            std::int64_t readable = probe;
            while (Distance(unreadable, readable) > 1) {
                const std::int64_t middle = Advance(unreadable, Distance(unreadable, readable) / 2);
                (Readable(middle) ? readable : unreadable) = middle;
            }
            return readable;
        }
        return std::nullopt;
    }

    Statement m_scan;
    Statement m_probe;
};

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    switch (Open()) {
    case Opened::Clean:
        KeepLastGoodCopy();
        break;
    case Opened::Damaged:
        RebuildFromDamagedFile();
        break;
    case Opened::Unavailable:
        Close();
        break;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Save();
    Close();
}

bool SqlitePreferenceStore::InMemory() const {
    return m_file == k_inMemory;
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::Open() {
    auto unavailable = [&](int result) {
        Log::Error("Preferences are kept in memory only: " + m_file.string() + " cannot be used (" +
                   sqlite3_errstr(result) + ")");
        return Opened::Unavailable;
    };
    std::error_code error;
    if (!InMemory()) {
        if (std::filesystem::is_directory(m_file, error))
            return Opened::Damaged;
        std::filesystem::create_directories(m_file.parent_path(), error);
    }
    int result = OpenDatabase(m_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &m_database);
    if (result == SQLITE_OK)
        result = Configure(m_database);
    if (result == SQLITE_OK &&
        (!HasStoreShape(m_database) || IsUnusableContent(result, m_database, m_file)))
        return Opened::Damaged;
    if (result == SQLITE_OK)
        result = QuickCheck(m_database);
    if (result == SQLITE_OK)
        result = ReadAll(m_database, m_values);
    if (result == SQLITE_OK)
        return Opened::Clean;
    if (IsDamage(result) || IsUnusableContent(result, m_database, m_file))
        return Opened::Damaged;
    return unavailable(result);
}

void SqlitePreferenceStore::Close() {
    sqlite3_close_v2(m_database);
    m_database = nullptr;
}

void SqlitePreferenceStore::KeepLastGoodCopy() {
    if (InMemory())
        return;
    const auto copy = WithSuffix(m_file, k_lastGoodSuffix);
    const auto part = WithSuffix(copy, ".part");
    std::error_code error;
    std::filesystem::remove(part, error);
    sqlite3* target = nullptr;
    bool copied =
        OpenDatabase(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &target) == SQLITE_OK;
    if (copied) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_database, "main");
        copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
        // One plain file, which opens without the write-ahead log beside it.
        copied = copied && Execute(target, "PRAGMA journal_mode=DELETE");
    }
    if (!copied)
        Log::Warning("The last good copy of the preferences could not be written: " +
                     std::string(target ? sqlite3_errmsg(target) : "out of memory"));
    sqlite3_close_v2(target);
    if (copied)
        std::filesystem::rename(part, copy, error);
    if (!copied || error)
        std::filesystem::remove(part, error);
}

void SqlitePreferenceStore::RebuildFromDamagedFile() {
    bool complete = false;
    Values rows;
    if (m_database)
        rows = RowRecovery(m_database).Read(complete);
    Close();
    const std::size_t recovered = rows.size();
    const std::size_t fromCopy = complete ? 0 : AddRowsOfLastGoodCopy(rows);
    const auto aside = MoveAside();
    std::string report = "The preference file " + m_file.string() + " is damaged; ";
    report += aside ? "it is moved aside to " + aside->string() : "it cannot be moved aside";
    report += ". Kept: " + std::to_string(recovered) + " entries read from it";
    if (fromCopy > 0)
        report += ", " + std::to_string(fromCopy) + " from the last good copy " +
                  WithSuffix(m_file, k_lastGoodSuffix).string();
    Log::Error(report);
    if (aside)
        StartNewFile(std::move(rows));
    else
        m_values = std::move(rows);
}

void SqlitePreferenceStore::RebuildFromMemory() {
    Close();
    const auto aside = MoveAside();
    Log::Error("The preference file " + m_file.string() + " was found damaged while saving; " +
               (aside ? "it is moved aside to " + aside->string() +
                            " and written afresh from the values in memory"
                      : std::string("it cannot be moved aside, so preferences are kept in "
                                    "memory only")));
    if (aside)
        StartNewFile(m_values);
}

std::size_t SqlitePreferenceStore::AddRowsOfLastGoodCopy(Values& rows) const {
    const auto copy = WithSuffix(m_file, k_lastGoodSuffix);
    std::error_code error;
    if (InMemory() || !std::filesystem::is_regular_file(copy, error))
        return 0;
    sqlite3* database = nullptr;
    Values copied;
    bool complete = false;
    if (OpenDatabase(copy, SQLITE_OPEN_READWRITE, &database) == SQLITE_OK)
        copied = RowRecovery(database).Read(complete);
    sqlite3_close_v2(database);
    std::size_t added = 0;
    for (auto& [key, value] : copied)
        added += rows.try_emplace(key, std::move(value)).second;
    return added;
}

std::optional<std::filesystem::path> SqlitePreferenceStore::MoveAside() const {
    if (InMemory())
        return std::nullopt;
    std::error_code error;
    auto taken = [&](const std::filesystem::path& name) {
        return std::filesystem::exists(name, error) ||
               std::filesystem::exists(WithSuffix(name, "-wal"), error);
    };
    auto aside = WithSuffix(m_file, k_damagedSuffix);
    for (int n = 2; taken(aside); ++n)
        aside = WithSuffix(m_file, std::string(k_damagedSuffix) + "." + std::to_string(n));
    std::filesystem::rename(m_file, aside, error);
    if (error)
        return std::nullopt;
    // The write-ahead log belongs to the file it was written for.
    std::filesystem::rename(WithSuffix(m_file, "-wal"), WithSuffix(aside, "-wal"), error);
    std::filesystem::remove(WithSuffix(m_file, "-shm"), error);
    return aside;
}

void SqlitePreferenceStore::StartNewFile(Values values) {
    m_values = std::move(values);
    m_pending.clear();
    m_pendingDeleteAll = false;
    int result = OpenDatabase(m_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &m_database);
    if (result == SQLITE_OK)
        result = Configure(m_database);
    if (result != SQLITE_OK) {
        Log::Error("Preferences are kept in memory only: " + m_file.string() + " cannot be made (" +
                   sqlite3_errstr(result) + ")");
        Close();
        return;
    }
    for (const auto& [key, value] : m_values)
        m_pending.emplace(key, value);
    if (WritePending()) {
        m_pending.clear();
    } else {
        Log::Error(std::string("Saving preferences failed: ") + sqlite3_errmsg(m_database));
        Execute(m_database, "ROLLBACK");
    }
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
    auto found = m_values.find(key);
    if (found != m_values.end())
        if (auto* text = std::get_if<std::string>(&found->second))
            return *text;
    return std::string(fallback);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
    auto found = m_values.find(key);
    if (found != m_values.end())
        if (auto* number = std::get_if<int>(&found->second))
            return *number;
    return fallback;
}

void SqlitePreferenceStore::Set(std::string_view key, Value value) {
    m_values.insert_or_assign(std::string(key), value);
    m_pending.insert_or_assign(std::string(key), std::move(value));
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        m_pending.insert_or_assign(std::string(key), std::nullopt);
    }
}

void SqlitePreferenceStore::DeleteAll() {
    m_values.clear();
    m_pending.clear();
    m_pendingDeleteAll = true;
}

bool SqlitePreferenceStore::Save() {
    if (m_pending.empty() && !m_pendingDeleteAll)
        return true;
    if (!m_database)
        return false;
    if (!WritePending()) {
        const int result = sqlite3_extended_errcode(m_database);
        Log::Error(std::string("Saving preferences failed: ") + sqlite3_errmsg(m_database));
        Execute(m_database, "ROLLBACK");
        if (!IsDamage(result))
            return false;
        RebuildFromMemory();
        return m_database && m_pending.empty();
    }
    m_pending.clear();
    m_pendingDeleteAll = false;
    return true;
}

bool SqlitePreferenceStore::WritePending() {
    if (!Execute(m_database, "BEGIN IMMEDIATE"))
        return false;
    if (m_pendingDeleteAll && !Execute(m_database, "DELETE FROM preferences"))
        return false;
    Statement upsert = Prepare(m_database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    Statement remove = Prepare(m_database, "DELETE FROM preferences WHERE key = ?");
    if (!upsert || !remove)
        return false;
    for (auto& [key, value] : m_pending) {
        sqlite3_stmt* statement = value ? upsert.get() : remove.get();
        sqlite3_reset(statement);
        BindText(statement, 1, key);
        if (value) {
            if (auto* number = std::get_if<int>(&*value))
                sqlite3_bind_int(statement, 2, *number);
            else
                BindText(statement, 2, std::get<std::string>(*value));
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            return false;
    }
    return Execute(m_database, "COMMIT");
}

} // namespace Engine
