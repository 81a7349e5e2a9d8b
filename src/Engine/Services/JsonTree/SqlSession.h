#pragma once
// One connection to an SQL database, as the JSON-tree storage uses it: statements written with
// "?" placeholders, parameters bound as text or integers (never spliced into the statement), and
// result rows read as text. Each implementation translates to its database's own interface. A
// failing statement throws SqlError. A session is used by one thread at a time.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;

class SqlRow {
public:
    virtual ~SqlRow() = default;
    virtual bool IsNull(int column) const = 0;
    virtual std::string_view Text(int column) const = 0;
};

class SqlSession {
public:
    using RowHandler = std::function<void(const SqlRow&)>;

    virtual ~SqlSession() = default;
    virtual void Execute(std::string_view sql, const std::vector<SqlValue>& parameters = {},
                         const RowHandler& onRow = {}) = 0;
    // The database's dialect where statements must differ.
    virtual bool IsPostgres() const = 0;
};

} // namespace Engine
