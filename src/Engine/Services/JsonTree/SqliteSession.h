#pragma once
// An SQL session on an SQLite connection. Prepared statements are kept per statement text, so a
// statement run again is not parsed again.
#include "Engine/Services/JsonTree/SqlSession.h"

#include <filesystem>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteSession : public SqlSession {
public:
    // Opens (creating) the database file in write-ahead-log mode with a full sync on commit.
    explicit SqliteSession(const std::filesystem::path& file);
    ~SqliteSession() override;
    SqliteSession(const SqliteSession&) = delete;
    SqliteSession& operator=(const SqliteSession&) = delete;

    void Execute(std::string_view sql, const std::vector<SqlValue>& parameters = {},
                 const RowHandler& onRow = {}) override;
    bool IsPostgres() const override { return false; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    sqlite3_stmt* Prepared(std::string_view sql);
    SqlError Failure(std::string_view what) const;

    sqlite3* m_database = nullptr;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, StatementDeleter>, std::less<>>
        m_statements;
};

} // namespace Engine
