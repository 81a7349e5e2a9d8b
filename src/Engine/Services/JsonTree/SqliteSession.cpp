/*
 * Carries out SQL statements on one SQLite connection, keeping each prepared statement for reuse
 * under its SQL text. Execute gets a statement from Prepared, binds the parameters, hands each row
 * to the callback and resets the statement on every way out. The connection is opened without
 * SQLite's own mutex, so callers must not use a session from two threads at once.
 */
#include "Engine/Services/JsonTree/SqliteSession.h"

#include <sqlite3.h>

namespace Engine {

namespace {

class SqliteRow : public SqlRow {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : m_statement(statement) {}
    bool IsNull(int column) const override {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    std::string_view Text(int column) const override {
        // The text is fetched before its length because this call may convert the column, and the
        // byte count then refers to the converted text. The view lasts only until the next step or
        // reset.
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? std::string_view(text, sqlite3_column_bytes(m_statement, column))
                    : std::string_view();
    }

private:
    sqlite3_stmt* m_statement;
};

} // namespace

void SqliteSession::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteSession::SqliteSession(const std::filesystem::path& file) {
    int result =
        sqlite3_open_v2(file.c_str(), &m_database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // SQLite may hand back a connection even when opening fails. Its message is copied first,
        // and then the connection is closed.
        std::string reason = m_database ? sqlite3_errmsg(m_database) : sqlite3_errstr(result);
        sqlite3_close(m_database);
        throw SqlError(file.string() + ": " + reason);
    }
    // Waits up to 5 seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_database, 5000);
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
    } catch (...) {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // any.
        m_statements.clear();
        sqlite3_close(m_database);
        throw;
    }
}

SqliteSession::~SqliteSession() {
    m_statements.clear();
    sqlite3_close(m_database);
}

sqlite3_stmt* SqliteSession::Prepared(std::string_view sql) {
    auto found = m_statements.find(sql);
    if (found != m_statements.end()) {
        sqlite3_reset(found->second.get());
        // Drops the earlier call's parameters, whose text pointers may no longer be valid.
        sqlite3_clear_bindings(found->second.get());
        return found->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_database, sql.data(), int(sql.size()), &statement, nullptr) !=
        SQLITE_OK)
        throw Failure(sql);
    m_statements.emplace(std::string(sql), statement);
    return statement;
}

void SqliteSession::Execute(std::string_view sql, const std::vector<SqlValue>& parameters,
                            const RowHandler& onRow) {
    sqlite3_stmt* statement = Prepared(sql);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // SQLite numbers its parameters from 1. Text is bound without a copy, so it has to stay
        // alive until the statement has run.
        int index = int(i) + 1;
        const SqlValue& value = parameters[i];
        if (auto* text = std::get_if<std::string_view>(&value))
            sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_STATIC);
        else if (auto* integer = std::get_if<std::int64_t>(&value))
            sqlite3_bind_int64(statement, index, *integer);
        else if (auto* real = std::get_if<double>(&value))
            sqlite3_bind_double(statement, index, *real);
        else
            sqlite3_bind_null(statement, index);
    }
    SqliteRow row(statement);
    int result;
    try {
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            if (onRow)
                onRow(row);
    } catch (...) {
        sqlite3_reset(statement);
        throw;
    }
    if (result != SQLITE_DONE) {
        // Built before the reset, while the connection's message still describes this failure.
        SqlError error = Failure(sql);
        sqlite3_reset(statement);
        throw error;
    }
    // Released at once, so that a statement kept for later holds no read snapshot open.
    sqlite3_reset(statement);
}

SqlError SqliteSession::Failure(std::string_view what) const {
    // The first 80 characters identify the statement without filling the message with a long
    // insert.
    return SqlError(std::string(sqlite3_errmsg(m_database)) +
                    " (in: " + std::string(what.substr(0, 80)) + ")");
}

} // namespace Engine
