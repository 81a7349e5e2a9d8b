/*
 * Runs SQL over one libpq connection, either waiting for each statement or queueing statements in
 * a pipeline. Execute turns the parameters into text, and statements with parameters or a row
 * handler are prepared once and reused by name. In a pipeline Send only counts what it queued, and
 * Collect later reads exactly that many outcomes, when rows are wanted or Wait is called. An error
 * of a queued statement therefore surfaces there, not at the Execute that caused it, and it ends
 * the session's use.
 */
#include "PostgresSession.h"

#include <libpq-fe.h>

#include <charconv>
#include <memory>
#include <optional>

namespace Quillory::Server {

namespace {

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// Borrows the result, so a row and the text taken from it are valid only during the handler's
// call. A handler must copy what it keeps.
class PostgresRow : public Engine::SqlRow {
public:
    PostgresRow(const PGresult* result, int row) : m_result(result), m_row(row) {}
    bool IsNull(int column) const override { return PQgetisnull(m_result, m_row, column); }
    std::string_view Text(int column) const override {
        return {PQgetvalue(m_result, m_row, column),
                std::size_t(PQgetlength(m_result, m_row, column))};
    }

private:
    const PGresult* m_result;
    int m_row;
};

// Rewrites placeholders to PostgreSQL's form: "SELECT pg_notify(?, ?)" becomes "SELECT
// pg_notify($1, $2)". Quotes are not looked at, so a "?" may stand for a parameter only.
std::string Numbered(std::string_view sql) {
    std::string numbered;
    int next = 1;
    for (char c : sql) {
        if (c == '?')
            numbered += "$" + std::to_string(next++);
        else
            numbered += c;
    }
    return numbered;
}

std::string Trimmed(std::string message) {
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message;
}

std::string Message(const pg_conn* connection) {
    return Trimmed(PQerrorMessage(connection));
}

// What went wrong with the result's command, or else with the connection.
PostgresError Failure(const PGresult* result, const pg_conn* connection) {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    std::string message = Trimmed(PQresultErrorMessage(result));
    return PostgresError("PostgreSQL: " + (message.empty() ? Message(connection) : message),
                         state ? state : "");
}

} // namespace

PostgresSession::PostgresSession(const std::string& connection, bool pipelined)
    : m_connection(PQconnectdb(connection.c_str())), m_pipelined(pipelined) {
    if (PQstatus(m_connection) != CONNECTION_OK ||
        (pipelined && !PQenterPipelineMode(m_connection))) {
        // libpq hands out a connection object even when connecting fails. The destructor does not
        // run after a throwing constructor, so it is freed here, once its message is copied.
        std::string message = Message(m_connection);
        PQfinish(m_connection);
        throw Engine::SqlError("PostgreSQL: " + message);
    }
    // Notices (such as "relation already exists, skipping") are not worth a line of the log.
    PQsetNoticeProcessor(
        m_connection, [](void*, const char*) {}, nullptr);
}

PostgresSession::~PostgresSession() {
    PQfinish(m_connection);
}

bool PostgresSession::IsHealthy() const {
    // A pipeline that failed can leave the connection itself in order, hence the flag beside
    // libpq's status.
    return !m_broken && PQstatus(m_connection) == CONNECTION_OK;
}

const std::string& PostgresSession::Prepared(std::string_view sql) {
    auto found = m_statements.find(sql);
    if (found != m_statements.end())
        return found->second;
    // Names count up from "s0". The entry is added only after the preparation succeeded or was
    // queued, so a refused statement leaves its name free for the next.
    std::string name = "s" + std::to_string(m_statements.size());
    if (m_pipelined) {
        // Its outcome comes in the pipeline; should it fail, the session goes with it.
        if (!PQsendPrepare(m_connection, name.c_str(), Numbered(sql).c_str(), 0, nullptr)) {
            m_broken = true;
            throw Engine::SqlError("PostgreSQL: " + Message(m_connection));
        }
        // The preparation has an outcome of its own: a statement's first use in a pipeline adds
        // two to the count, later uses one.
        ++m_sent;
    } else {
        Result result(PQprepare(m_connection, name.c_str(), Numbered(sql).c_str(), 0, nullptr));
        if (PQresultStatus(result.get()) != PGRES_COMMAND_OK)
            throw Engine::SqlError("PostgreSQL: " + Message(m_connection));
    }
    return m_statements.emplace(std::string(sql), std::move(name)).first->second;
}

void PostgresSession::Send(std::string_view sql, const std::vector<const char*>& values,
                           bool unprepared, const RowHandler& onRow) {
    const bool sent =
        unprepared ? PQsendQueryParams(m_connection, std::string(sql).c_str(), 0, nullptr, nullptr,
                                       nullptr, nullptr, 0)
                   : PQsendQueryPrepared(m_connection, Prepared(sql).c_str(), int(values.size()),
                                         values.data(), nullptr, nullptr, 0);
    if (!sent) {
        m_broken = true;
        throw Engine::SqlError("PostgreSQL: " + Message(m_connection));
    }
    ++m_sent;
    // Rows can be handed over only once the server has answered, so a handler ends the queueing
    // here and collects everything sent so far.
    if (onRow)
        Collect(onRow);
}

void PostgresSession::Collect(const RowHandler& onRow) {
    std::optional<PostgresError> failure;
    if (!PQpipelineSync(m_connection)) {
        m_broken = true;
        throw Engine::SqlError("PostgreSQL: " + Message(m_connection));
    }
    // Outcomes arrive in the order of sending, and only the last command's rows go to the handler.
    // After BEGIN, a preparation and its query the count is 3, and the rows are those of command
    // 2. Once one command fails, the server skips the rest up to the sync point, so the first
    // failure is kept as the one that tells the cause.
    for (int command = 0; command < m_sent; ++command) {
        Result result(PQgetResult(m_connection));
        ExecStatusType status = PQresultStatus(result.get());
        if (!result || (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)) {
            if (!failure)
                failure = Failure(result.get(), m_connection);
        } else if (onRow && command + 1 == m_sent) {
            for (int row = 0, rows = PQntuples(result.get()); row < rows; ++row)
                onRow(PostgresRow(result.get(), row));
        }
        // Each command's results end with a null one.
        while (PGresult* more = PQgetResult(m_connection))
            PQclear(more);
    }
    m_sent = 0;
    // The sync point has a result of its own, with no null one after it. It is read even after a
    // failure.
    Result synced(PQgetResult(m_connection));
    if (PQresultStatus(synced.get()) != PGRES_PIPELINE_SYNC && !failure)
        failure.emplace("PostgreSQL: " + Message(m_connection), "");
    if (failure) {
        m_broken = true;
        throw *failure;
    }
}

// A pipelined transaction must call this after its COMMIT, or a failed commit goes unnoticed.
// Without a pipeline each Execute has already reported its own failure.
void PostgresSession::Wait() {
    if (m_pipelined && m_sent > 0)
        Collect({});
}

void PostgresSession::Execute(std::string_view sql, const std::vector<Engine::SqlValue>& parameters,
                              const RowHandler& onRow) {
    // Statements without parameters or rows (transactions, the schema) run unprepared.
    std::vector<std::string> texts;
    std::vector<const char*> values;
    texts.reserve(parameters.size());
    for (const Engine::SqlValue& parameter : parameters) {
        if (auto* text = std::get_if<std::string_view>(&parameter)) {
            texts.emplace_back(*text);
        } else if (auto* integer = std::get_if<std::int64_t>(&parameter)) {
            texts.push_back(std::to_string(*integer));
        } else if (auto* real = std::get_if<double>(&parameter)) {
            char buffer[32];
            // The shortest text that reads back as the same double takes at most 24 characters, so
            // the buffer suffices. No terminator is written, hence the explicit end.
            auto end = std::to_chars(buffer, buffer + sizeof buffer, *real).ptr;
            texts.emplace_back(buffer, end);
        } else {
            // A null takes an empty place, so that texts and parameters keep the same index.
            texts.emplace_back();
        }
    }
    // Pointers are taken once all texts are in place. To libpq a null pointer means SQL NULL,
    // whereas an empty text is an empty string.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        values.push_back(std::holds_alternative<std::nullptr_t>(parameters[i]) ? nullptr
                                                                               : texts[i].c_str());
    if (m_pipelined)
        return Send(sql, values, parameters.empty() && !onRow, onRow);
    Result result(parameters.empty() && !onRow
                      ? PQexec(m_connection, std::string(sql).c_str())
                      : PQexecPrepared(m_connection, Prepared(sql).c_str(), int(values.size()),
                                       values.data(), nullptr, nullptr, 0));
    // A missing result counts as a fatal error here, so it needs no check of its own.
    ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw Failure(result.get(), m_connection);
    if (!onRow)
        return;
    for (int row = 0, rows = PQntuples(result.get()); row < rows; ++row)
        onRow(PostgresRow(result.get(), row));
}

} // namespace Quillory::Server
