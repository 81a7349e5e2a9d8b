#include "Engine/Services/Desktop/SqlitePreferenceStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"

#include <sqlite3.h>

namespace Engine {

std::unique_ptr<PreferenceStore> PreferenceStore::CreateDefault() {
    return std::make_unique<SqlitePreferenceStore>(DeviceInfo::Instance().PersistentDataPath() /
                                                   SqlitePreferenceStore::k_fileName);
}

namespace {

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

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    int result = Open();
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        Log::Error("The preference file " + m_file.string() +
                   " is damaged; it is moved aside and preferences start empty");
        Close();
        MoveAside();
        result = Open();
    }
    if (result != SQLITE_OK) {
        Log::Error("Preferences are kept in memory only: " + m_file.string() +
                   " cannot be used (" + sqlite3_errstr(result) + ")");
        Close();
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Save();
    Close();
}

int SqlitePreferenceStore::Open() {
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    int result = sqlite3_open_v2(m_file.c_str(), &m_database,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK)
        return result;
    sqlite3_busy_timeout(m_database, 2000);
    // Write-ahead logging with a full sync: one sync per save, and each save all or nothing.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS preferences ("
                            "key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"})
        if ((result = sqlite3_exec(m_database, sql, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return result;
    return ReadAll();
}

int SqlitePreferenceStore::ReadAll() {
    m_values.clear();
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(m_database, "SELECT key, value FROM preferences", -1, &raw,
                                    nullptr);
    Statement select(raw);
    if (result != SQLITE_OK)
        return result;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText, sqlite3_column_bytes(select.get(), 0));
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            m_values[key] = int(sqlite3_column_int(select.get(), 1));
        } else {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
            m_values[key] = std::string(text ? text : "", sqlite3_column_bytes(select.get(), 1));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqlitePreferenceStore::Close() {
    sqlite3_close(m_database);
    m_database = nullptr;
}

void SqlitePreferenceStore::MoveAside() {
    std::error_code error;
    auto aside = m_file;
    aside += ".corrupt";
    std::filesystem::rename(m_file, aside, error);
    for (const char* suffix : {"-wal", "-shm"}) {
        auto companion = m_file;
        companion += suffix;
        std::filesystem::remove(companion, error);
    }
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return m_values.contains(key); }

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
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

void SqlitePreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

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
        Log::Error(std::string("Saving preferences failed: ") + sqlite3_errmsg(m_database));
        Execute(m_database, "ROLLBACK");
        return false;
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
