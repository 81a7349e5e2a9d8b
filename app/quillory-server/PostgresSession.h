#pragma once
// An SQL session on a PostgreSQL connection (libpq). Statements are prepared once per connection
// and run with text parameters; "?" placeholders become $1, $2, ...
//
// A pipelined session sends a statement without rows at once and reads its outcome only with the
// next statement that has rows, or at Wait(): the statements of a transaction travel together,
// not each in a round trip of its own. A failure then ends the session (IsHealthy turns false),
// and with it the transaction.
#include "Engine/Services/JsonTree/SqlSession.h"

#include <map>
#include <string>

struct pg_conn;

namespace Quillory::Server {

// A statement PostgreSQL refused, with its SQLSTATE.
class PostgresError : public Engine::SqlError {
public:
    PostgresError(const std::string& message, std::string state)
        : SqlError(message), m_state(std::move(state)) {}
    // A deadlock or a serialization failure: the transaction was rolled back, and may be run
    // again.
    bool MayRetry() const { return m_state == "40P01" || m_state == "40001"; }

private:
    std::string m_state;
};

class PostgresSession : public Engine::SqlSession {
public:
    // Throws SqlError when the connection cannot be made.
    explicit PostgresSession(const std::string& connection, bool pipelined = false);
    ~PostgresSession() override;
    PostgresSession(const PostgresSession&) = delete;
    PostgresSession& operator=(const PostgresSession&) = delete;

    void Execute(std::string_view sql, const std::vector<Engine::SqlValue>& parameters = {},
                 const RowHandler& onRow = {}) override;
    bool IsPostgres() const override { return true; }

    // Reads the outcomes of the statements sent; throws the first failure.
    void Wait();
    // False once the connection is lost; such a session is dropped, not reused.
    bool IsHealthy() const;
    pg_conn* Connection() const { return m_connection; }

private:
    const std::string& Prepared(std::string_view sql);
    // Sends the statement in the pipeline and, with a row handler, reads what was sent up to it.
    void Send(std::string_view sql, const std::vector<const char*>& values, bool unprepared,
              const RowHandler& onRow);
    void Collect(const RowHandler& onRow);

    pg_conn* m_connection = nullptr;
    bool m_pipelined = false;
    bool m_broken = false;
    int m_sent = 0; // commands sent whose outcome is not read yet
    std::map<std::string, std::string, std::less<>> m_statements; // SQL → statement name
};

} // namespace Quillory::Server
