#include "Engine/Services/Desktop/SqlitePreferenceStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/PercentEncoding.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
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

// Null when the SQL cannot be compiled, for example because the table cannot be read; callers test
// for it.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

int Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, because fetching may convert the value and the length
    // must be that of the result. Using the length keeps any NUL inside the text.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text ? text : "", std::size_t(sqlite3_column_bytes(statement, column)));
}

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

// Extended result codes carry the basic code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xFF is 11, SQLITE_CORRUPT.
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
    // A file the user may not write is read-only for that reason and is no case for a rebuild; if
    // writing is permitted, the cause lies in the content.
    return readOnly && access(file.c_str(), W_OK) == 0;
}

// SQLite usually hands back a handle even when opening fails, so callers close it whatever the
// result. The timeout lets a statement wait up to two seconds for another connection's lock.
int OpenDatabase(const std::filesystem::path& file, int flags, sqlite3** database) {
    int result = sqlite3_open_v2(file.c_str(), database, flags, nullptr);
    if (result == SQLITE_OK)
        sqlite3_busy_timeout(*database, 2000);
    return result;
}

// Write-ahead logging with a full sync: one sync per save, and each save all or nothing.
int Configure(sqlite3* database) {
    // The first failing statement ends the setup with its code. An existing table of any shape
    // satisfies the CREATE, which is why HasStoreShape looks at it afterwards.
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
        // In table_info, column 1 is the name and column 5 the place in the primary key, 0 for
        // none. A third column matches neither case, so it ends the loop as misshapen.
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
    // No row at all counts as damage; other codes, such as a lock that did not clear, go to the
    // caller unchanged.
    if (result != SQLITE_ROW)
        return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    return ColumnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Rows without a key are skipped. The value must follow the key directly, so keyColumn is 0 for
// "key, value" and 1 when the rowid comes first. Integers become int, and other types are taken as
// text.
void ReadRow(sqlite3_stmt* statement, int keyColumn, Values& values) {
    if (sqlite3_column_type(statement, keyColumn) == SQLITE_NULL)
        return;
    std::string key = ColumnText(statement, keyColumn);
    if (sqlite3_column_type(statement, keyColumn + 1) == SQLITE_INTEGER)
        values[key] = int(sqlite3_column_int(statement, keyColumn + 1));
    else
        values[key] = ColumnText(statement, keyColumn + 1);
}

// On failure, values still holds the rows read before it.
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

// The number of saves the file holds, kept in its user_version.
int ReadSaves(sqlite3* database) {
    Statement version = Prepare(database, "PRAGMA user_version");
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW)
        return 0;
    // A number another program wrote there still leaves room to count on.
    return std::clamp(sqlite3_column_int(version.get(), 0), 0, std::numeric_limits<int>::max() - 1);
}

// The error of the operating system behind SQLite's last failed file operation, if any.
std::error_code SystemError(sqlite3* database) {
    return {database ? sqlite3_system_errno(database) : 0, std::generic_category()};
}

// Where a file in write-ahead-log mode cannot be opened even read-only (its index beside it
// cannot be made, in a read-only folder or on a full disk), it can still be read as a file that
// nothing changes.
std::string UnchangingFileUri(const std::filesystem::path& file) {
    return "file:" + PercentEncode(file.string(), "/") + "?immutable=1";
}

// Why nothing can be written into the folder: the answer to a small write there, or no error.
// SQLite's own error says less: after a failed write it tries the file read-only and reports
// that answer instead.
std::error_code FolderWriteError(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return error;
    std::string probe = file.string() + ".probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
        return {errno, std::generic_category()};
    const bool written = write(descriptor, "x", 1) == 1;
    const int writeError = errno;
    close(descriptor);
    unlink(probe.c_str());
    return written ? std::error_code() : std::error_code(writeError, std::generic_category());
}

PreferenceProblem ProblemOf(const std::error_code& cause, int result) {
    switch (cause.value()) {
    case EROFS:
    case EACCES:
    case EPERM:
        return PreferenceProblem::ReadOnly;
    case ENOSPC:
    case EDQUOT:
        return PreferenceProblem::Full;
    default:
        break;
    }
    if ((result & 0xFF) == SQLITE_FULL)
        return PreferenceProblem::Full;
    if ((result & 0xFF) == SQLITE_READONLY)
        return PreferenceProblem::ReadOnly;
    return PreferenceProblem::Unavailable;
}

// Every row of a damaged file that can still be read. The rows are read in rowid order; where a
// stretch cannot be read, the first readable rowid after it is searched for (doubling the step,
// then halving it back), and reading goes on from there. complete is false when anything was
// skipped.
class RowRecovery {
public:
    // The scan runs on through the rows, while the probe fetches one row to test whether a
    // position can be read.
    explicit RowRecovery(sqlite3* database)
        : m_scan(
              Prepare(database,
                      "SELECT rowid, key, value FROM preferences WHERE rowid >= ? ORDER BY rowid")),
          m_probe(Prepare(database, "SELECT rowid, key, value FROM preferences WHERE rowid >= ? "
                                    "ORDER BY rowid LIMIT 1")) {}

    Values Read(bool& complete) {
        Values rows;
        // If either statement cannot be prepared, nothing is read and complete stays false, which
        // sends the caller to the last good copy.
        complete = m_scan && m_probe;
        if (!complete)
            return rows;
        // Rowids may be negative, so reading starts at the lowest one.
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
        // A statement that has been stepped must be reset before a new value can be bound to it.
        sqlite3_reset(m_scan.get());
        sqlite3_bind_int64(m_scan.get(), 1, from);
        std::int64_t next = from;
        int result;
        while ((result = sqlite3_step(m_scan.get())) == SQLITE_ROW) {
            const std::int64_t rowid = sqlite3_column_int64(m_scan.get(), 0);
            ReadRow(m_scan.get(), 1, rows);
            // The largest rowid can have no successor, and adding 1 to it would overflow.
            if (rowid == k_done)
                return k_done;
            next = rowid + 1;
        }
        // The failure point is one past the last row read: if 5 and 6 were read and the next step
        // fails, the result is 7. If no row was read it is `from` itself.
        return result == SQLITE_DONE ? k_done : next;
    }

    // Whether the first row at or after rowid can be read (or there is none).
    bool Readable(std::int64_t rowid) {
        sqlite3_reset(m_probe.get());
        sqlite3_bind_int64(m_probe.get(), 1, rowid);
        const int result = sqlite3_step(m_probe.get());
        // Finding no further row counts as readable, so the search can end behind the last row and
        // the next scan finishes normally.
        return result == SQLITE_ROW || result == SQLITE_DONE;
    }

    // Rowids span the whole 64-bit range, so distances between them are taken unsigned.
    static std::uint64_t Distance(std::int64_t from, std::int64_t to) {
        // From the lowest to the highest rowid is 2^64 - 1, more than a signed result can hold.
        return std::uint64_t(to) - std::uint64_t(from);
    }
    static std::int64_t Advance(std::int64_t from, std::uint64_t by) {
        return std::int64_t(std::uint64_t(from) + by);
    }

    // With failedAt 100 and everything up to 105 unreadable, the steps 1, 2, 4 and 8 probe 101,
    // 102, 104 and 108. 108 answers, so the gap from 104 is halved: 106 can be read, 105 cannot,
    // and 106 is returned.
    std::optional<std::int64_t> FirstReadableAfter(std::int64_t failedAt) {
        std::int64_t unreadable = failedAt;
        // Doubling 2^63 wraps to 0, which the first condition catches.
        for (std::uint64_t step = 1; step != 0 && step <= Distance(failedAt, k_done); step *= 2) {
            const std::int64_t probe = Advance(failedAt, step);
            if (!Readable(probe)) {
                unreadable = probe;
                continue;
            }
            std::int64_t readable = probe;
            // Throughout the halving, unreadable is a position that failed and readable one that
            // answered; the loop ends when they are neighbours.
            while (Distance(unreadable, readable) > 1) {
                const std::int64_t middle = Advance(unreadable, Distance(unreadable, readable) / 2);
                (Readable(middle) ? readable : unreadable) = middle;
            }
            return readable;
        }
        // No probe up to the end of the range answered, so Read stops with the rows it has.
        return std::nullopt;
    }

    Statement m_scan;
    Statement m_probe;
};

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    if (!InMemory())
        ReadCopies();
    switch (Open()) {
    case Opened::Clean:
        RefreshLastGoodCopies();
        break;
    case Opened::Lost:
        RestoreFromCopies();
        break;
    case Opened::Damaged:
        RebuildFromDamagedFile();
        break;
    case Opened::ReadOnly:
        break;
    case Opened::Unavailable:
        TakeCopiesInstead();
        break;
    }
}

// Changes not yet saved are written now; this needs the database, so Save comes before Close.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    Save();
    Close();
}

std::filesystem::path SqlitePreferenceStore::LastGoodCopy(const std::filesystem::path& file,
                                                          int generation) {
    return WithSuffix(file, std::string(k_lastGoodSuffix) +
                                (generation > 0 ? "." + std::to_string(generation) : ""));
}

bool SqlitePreferenceStore::InMemory() const {
    return m_file == k_inMemory;
}

bool SqlitePreferenceStore::IsLost() const {
    std::error_code error;
    return !std::filesystem::exists(m_file, error) ||
           (std::filesystem::is_regular_file(m_file, error) &&
            std::filesystem::file_size(m_file, error) == 0);
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::Open() {
    std::error_code error;
    if (!InMemory()) {
        if (std::filesystem::is_directory(m_file, error))
            return Opened::Damaged;
        if (IsLost() && CopiesHoldValues())
            return Opened::Lost;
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
    if (result == SQLITE_OK) {
        m_saves = ReadSaves(m_database);
        // Where the file may not be written, SQLite opens it read-only (when the index of its
        // write-ahead log is there to read).
        if (sqlite3_db_readonly(m_database, "main") == 1) {
            CannotWrite(SQLITE_READONLY, {});
            return Opened::ReadOnly;
        }
        m_writable = true;
        return Opened::Clean;
    }
    if (IsDamage(result) || IsUnusableContent(result, m_database, m_file))
        return Opened::Damaged;
    const std::error_code systemError = SystemError(m_database);
    Close();
    CannotWrite(result, systemError);
    return OpenReadOnly();
}

// The file could not be opened for writing: what it holds is read as it is.
SqlitePreferenceStore::Opened SqlitePreferenceStore::OpenReadOnly() {
    if (IsLost())
        return Opened::ReadOnly; // nothing stored yet
    auto readStore = [&] {
        // The check comes first: it fails as the file fails to open, where the shape's query
        // would only find no table.
        int result = QuickCheck(m_database);
        if (result == SQLITE_OK && !HasStoreShape(m_database))
            result = SQLITE_CORRUPT;
        if (result == SQLITE_OK)
            result = ReadAll(m_database, m_values);
        m_saves = ReadSaves(m_database);
        return result;
    };
    int result = OpenDatabase(m_file, SQLITE_OPEN_READONLY, &m_database);
    if (result == SQLITE_OK)
        result = readStore();
    if (result != SQLITE_OK && !IsDamage(result)) {
        Close();
        std::error_code error;
        const auto log = WithSuffix(m_file, "-wal");
        if (std::filesystem::file_size(log, error) > 0 && !error)
            Log::Warning("The preferences are read without the saves still in " + log.string());
        result = OpenDatabase(UnchangingFileUri(m_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                              &m_database);
        if (result == SQLITE_OK)
            result = readStore();
    }
    if (result == SQLITE_OK)
        return Opened::ReadOnly;
    if (IsDamage(result))
        return Opened::Damaged;
    Close();
    return Opened::Unavailable;
}

void SqlitePreferenceStore::Close() {
    sqlite3_close_v2(m_database);
    m_database = nullptr;
    m_writable = false;
}

void SqlitePreferenceStore::ReadCopies() {
    for (int generation = 0; generation < k_lastGoodCopies; ++generation) {
        Copy copy{LastGoodCopy(m_file, generation), {}, 0};
        std::error_code error;
        if (!std::filesystem::is_regular_file(copy.file, error))
            continue;
        sqlite3* database = nullptr;
        if (OpenDatabase(copy.file, SQLITE_OPEN_READONLY, &database) == SQLITE_OK) {
            bool complete = false;
            copy.values = RowRecovery(database).Read(complete);
            copy.saves = ReadSaves(database);
        }
        sqlite3_close_v2(database);
        m_copies.push_back(std::move(copy));
    }
}

int SqlitePreferenceStore::MostSavesOfCopies() const {
    int most = 0;
    for (const Copy& copy : m_copies)
        most = std::max(most, copy.saves);
    return most;
}

bool SqlitePreferenceStore::CopiesHoldValues() const {
    return std::ranges::any_of(m_copies, [](const Copy& copy) { return !copy.values.empty(); });
}

// Adds the keys that values lacks from the copies, the newest copy first; says how many came
// from which copy ("" when none).
std::string SqlitePreferenceStore::AddValuesOfCopies(Values& values) const {
    std::string from;
    for (const Copy& copy : m_copies) {
        std::size_t added = 0;
        for (const auto& [key, value] : copy.values)
            added += values.try_emplace(key, value).second;
        if (added > 0)
            from += (from.empty() ? "" : ", ") + std::to_string(added) +
                    " from the last good copy " + copy.file.string();
    }
    return from;
}

void SqlitePreferenceStore::RefreshLastGoodCopies() {
    // A copy of nothing would only push the others along.
    if (InMemory() || m_values.empty())
        return;
    if (!m_copies.empty() && m_copies.front().file == LastGoodCopy(m_file, 0)) {
        const Copy& newest = m_copies.front();
        const bool lesser = m_values.size() < newest.values.size() || m_saves < newest.saves;
        std::error_code error;
        const auto moved = std::filesystem::last_write_time(LastGoodCopy(m_file, 1), error);
        if (lesser || error || std::filesystem::file_time_type::clock::now() - moved >= k_copyAge)
            MoveCopiesOn();
    }
    m_copiedAtOpen = WriteLastGoodCopy();
}

// ".last-good" becomes ".last-good.1", which becomes ".last-good.2"; the oldest is dropped.
void SqlitePreferenceStore::MoveCopiesOn() const {
    for (int generation = k_lastGoodCopies - 1; generation > 0; --generation) {
        const auto from = LastGoodCopy(m_file, generation - 1);
        std::error_code error;
        if (!std::filesystem::exists(from, error))
            continue;
        std::filesystem::rename(from, LastGoodCopy(m_file, generation), error);
        if (error) {
            Log::Warning("The last good copies of the preferences cannot be moved on: " +
                         error.message());
            return;
        }
    }
    // The time of this move, from which the next one counts.
    std::error_code error;
    std::filesystem::last_write_time(LastGoodCopy(m_file, 1),
                                     std::filesystem::file_time_type::clock::now(), error);
}

bool SqlitePreferenceStore::WriteLastGoodCopy() const {
    const auto copy = LastGoodCopy(m_file, 0);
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
        copied = copied && Execute(target, "PRAGMA journal_mode=DELETE") == SQLITE_OK;
    }
    if (!copied)
        Log::Warning("The last good copy of the preferences could not be written: " +
                     std::string(target ? sqlite3_errmsg(target) : "out of memory"));
    sqlite3_close_v2(target);
    if (copied)
        std::filesystem::rename(part, copy, error);
    if (!copied || error)
        std::filesystem::remove(part, error);
    return copied && !error;
}

void SqlitePreferenceStore::RestoreFromCopies() {
    Values values;
    const std::string from = AddValuesOfCopies(values);
    m_saves = MostSavesOfCopies();
    std::error_code error;
    Log::Error("The preference file " + m_file.string() +
               (std::filesystem::exists(m_file, error) ? " is empty" : " is missing") +
               "; its entries are restored: " + from);
    Restored();
    StartNewFile(std::move(values));
}

// The file is there but cannot be read at all: it is left as it is, and the copies stand in
// for it (only what changes is written to it, once it can be).
void SqlitePreferenceStore::TakeCopiesInstead() {
    m_values.clear();
    const std::string from = AddValuesOfCopies(m_values);
    if (from.empty())
        return;
    Log::Error("The preference file " + m_file.string() +
               " cannot be read; its entries are taken for now: " + from);
    Restored();
}

void SqlitePreferenceStore::RebuildFromDamagedFile() {
    bool complete = false;
    Values rows;
    if (m_database)
        rows = RowRecovery(m_database).Read(complete);
    Close();
    const std::size_t recovered = rows.size();
    const std::string fromCopies = complete ? "" : AddValuesOfCopies(rows);
    // The count of a damaged file is not trusted; the copies' counts are.
    m_saves = MostSavesOfCopies();
    std::error_code error;
    const auto aside = MoveAside(error);
    std::string report = "The preference file " + m_file.string() + " is damaged; ";
    report += aside ? "it is moved aside to " + aside->string() : "it cannot be moved aside";
    report += ". Kept: " + std::to_string(recovered) + " entries read from it";
    if (!fromCopies.empty())
        report += ", " + fromCopies;
    Log::Error(report);
    if (!fromCopies.empty())
        Restored();
    if (aside) {
        StartNewFile(std::move(rows));
        return;
    }
    m_values = std::move(rows);
    ReplaceLater(error);
}

void SqlitePreferenceStore::RebuildFromMemory() {
    Close();
    std::error_code error;
    const auto aside = MoveAside(error);
    Log::Error("The preference file " + m_file.string() + " was found damaged while saving; " +
               (aside ? "it is moved aside to " + aside->string() +
                            " and written afresh from the values in memory"
                      : std::string("it cannot be moved aside yet")));
    if (aside)
        StartNewFile(m_values);
    else
        ReplaceLater(error);
}

std::optional<std::filesystem::path>
SqlitePreferenceStore::MoveAside(std::error_code& error) const {
    if (InMemory())
        return std::nullopt;
    auto taken = [](const std::filesystem::path& name) {
        std::error_code ignored;
        return std::filesystem::exists(name, ignored) ||
               std::filesystem::exists(WithSuffix(name, "-wal"), ignored);
    };
    auto aside = WithSuffix(m_file, k_damagedSuffix);
    for (int n = 2; taken(aside); ++n)
        aside = WithSuffix(m_file, std::string(k_damagedSuffix) + "." + std::to_string(n));
    std::filesystem::rename(m_file, aside, error);
    if (error)
        return std::nullopt;
    // The write-ahead log belongs to the file it was written for.
    std::error_code ignored;
    std::filesystem::rename(WithSuffix(m_file, "-wal"), WithSuffix(aside, "-wal"), ignored);
    std::filesystem::remove(WithSuffix(m_file, "-shm"), ignored);
    return aside;
}

void SqlitePreferenceStore::PendEverything() {
    m_pending.clear();
    m_pendingDeleteAll = false;
    for (const auto& [key, value] : m_values)
        m_pending.emplace(key, value);
}

void SqlitePreferenceStore::StartNewFile(Values values) {
    m_values = std::move(values);
    PendEverything();
    Commit();
}

// The damaged file could not be moved aside: that is tried again at each save, and then every
// value is written to a new file.
void SqlitePreferenceStore::ReplaceLater(const std::error_code& error) {
    PendEverything();
    m_replaceFile = true;
    CannotWrite(SQLITE_CANTOPEN, error);
}

// Opens the file for writing after it could not be: moves a damaged one aside first.
int SqlitePreferenceStore::OpenForWriting() {
    Close();
    std::error_code error;
    if (m_replaceFile) {
        if (!MoveAside(error)) {
            CannotWrite(SQLITE_CANTOPEN, error);
            return SQLITE_CANTOPEN;
        }
        m_replaceFile = false;
    }
    if (!InMemory())
        std::filesystem::create_directories(m_file.parent_path(), error);
    int result = OpenDatabase(m_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &m_database);
    if (result == SQLITE_OK)
        result = Configure(m_database);
    if (result == SQLITE_OK && !HasStoreShape(m_database))
        result = SQLITE_CORRUPT;
    if (result == SQLITE_OK && sqlite3_db_readonly(m_database, "main") == 1)
        result = SQLITE_READONLY;
    if (result != SQLITE_OK) {
        if (!IsDamage(result))
            CannotWrite(result, SystemError(m_database));
        Close();
        return result;
    }
    m_saves = std::max(m_saves, ReadSaves(m_database));
    m_writable = true;
    return SQLITE_OK;
}

// Writes the pending changes; SQLITE_OK, or the result code of what failed.
int SqlitePreferenceStore::Commit() {
    if (!m_writable)
        if (const int result = OpenForWriting(); result != SQLITE_OK)
            return result;
    if (const int result = WritePending(); result != SQLITE_OK) {
        const std::error_code systemError = SystemError(m_database);
        Execute(m_database, "ROLLBACK");
        if (!IsDamage(result))
            CannotWrite(result, systemError);
        return result;
    }
    m_pending.clear();
    m_pendingDeleteAll = false;
    ++m_saves;
    if (Status().problem != PreferenceProblem::None) {
        Log::Info("Preferences are saved again in " + m_file.string());
        SetStatus({PreferenceProblem::None, {}, Status().restored});
    }
    if (std::exchange(m_copyAgain, false))
        WriteLastGoodCopy();
    return SQLITE_OK;
}

// Says why nothing could be written (once for each new cause).
void SqlitePreferenceStore::CannotWrite(int result, std::error_code systemError) {
    std::error_code cause = InMemory() ? std::error_code() : FolderWriteError(m_file);
    if (!cause)
        cause = systemError;
    // SQLite keeps no error number for a full disk: its file layer answers ENOSPC so.
    if (!cause && (result & 0xFF) == SQLITE_FULL)
        cause = std::make_error_code(std::errc::no_space_on_device);
    PreferenceStatus status = Status();
    status.problem = ProblemOf(cause, result);
    status.cause = cause ? cause.message() : sqlite3_errstr(result);
    if (status != Status())
        Log::Error("Saving preferences failed: " + status.cause + " (" + m_file.string() +
                   "); the changes are kept in memory and saved when that is possible");
    SetStatus(std::move(status));
}

void SqlitePreferenceStore::Restored() {
    PreferenceStatus status = Status();
    status.restored = true;
    SetStatus(std::move(status));
}

std::optional<std::string>
SqlitePreferenceStore::LastGoodString(std::string_view key,
                                      const std::function<bool(std::string_view)>& isReadable) {
    for (const Copy& copy : m_copies) {
        const auto found = copy.values.find(key);
        if (found == copy.values.end())
            continue;
        const auto* text = std::get_if<std::string>(&found->second);
        if (!text || !isReadable(*text))
            continue;
        Log::Warning("The preference " + std::string(key) + " is taken from the last good copy " +
                     copy.file.string());
        // The copy written at this open holds the unreadable value: it is written again once
        // the caller has saved the readable one.
        m_copyAgain = m_copiedAtOpen;
        Restored();
        return *text;
    }
    return std::nullopt;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return m_values.contains(key);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
    auto found = m_values.find(key);
    // A value of the other type is not converted; the fallback is returned, here and in GetInt.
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

// The value is copied into m_values first and moved into m_pending second. Setting a key
// repeatedly before a save leaves one entry, the latest.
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
        // An empty optional stands for a row to delete; a key that is not in m_values queues
        // nothing.
        m_pending.insert_or_assign(std::string(key), std::nullopt);
    }
}

void SqlitePreferenceStore::DeleteAll() {
    m_values.clear();
    // Earlier changes are dropped, since the table is emptied first; values set after this call
    // are written after that deletion.
    m_pending.clear();
    m_pendingDeleteAll = true;
}

bool SqlitePreferenceStore::Save() {
    if (m_pending.empty() && !m_pendingDeleteAll)
        return true;
    if (!IsDamage(Commit()))
        return m_pending.empty() && !m_pendingDeleteAll;
    RebuildFromMemory();
    return m_pending.empty();
}

int SqlitePreferenceStore::WritePending() {
    // The error is taken where it happens: finishing a statement clears it.
    auto failed = [&] {
        const int result = sqlite3_extended_errcode(m_database);
        return result == SQLITE_OK ? SQLITE_ERROR : result;
    };
    if (Execute(m_database, "BEGIN IMMEDIATE") != SQLITE_OK)
        return failed();
    if (m_pendingDeleteAll && Execute(m_database, "DELETE FROM preferences") != SQLITE_OK)
        return failed();
    Statement upsert = Prepare(m_database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    Statement remove = Prepare(m_database, "DELETE FROM preferences WHERE key = ?");
    if (!upsert || !remove)
        return failed();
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
            return failed();
    }
    const std::string count = "PRAGMA user_version = " + std::to_string(m_saves + 1);
    if (Execute(m_database, count.c_str()) != SQLITE_OK ||
        Execute(m_database, "COMMIT") != SQLITE_OK)
        return failed();
    return SQLITE_OK;
}

} // namespace Engine
