#pragma once
// A reference to a localised text (a table and a key) with its own integer variables. In the
// text, "{name}" stands for the variable of that name ("Score: {score}"); a name the string has
// no variable for is left as written.
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class LocalizedString {
public:
    using Variables = std::map<std::string, int, std::less<>>;

    LocalizedString() = default;
    LocalizedString(std::string table, std::string key)
        : m_table(std::move(table)), m_key(std::move(key)) {}

    const std::string& Table() const { return m_table; }
    const std::string& Key() const { return m_key; }
    bool IsEmpty() const { return m_key.empty(); }

    const Variables& GetVariables() const { return m_variables; }
    void SetVariable(std::string name, int value) { m_variables[std::move(name)] = value; }

    // The text in the selected language with the variables filled in; the key when the text is
    // missing (with a warning in the log).
    std::string GetLocalizedString() const;

    static std::string Format(std::string_view text, const Variables& variables);

private:
    std::string m_table;
    std::string m_key;
    Variables m_variables;
};

} // namespace Engine
