#pragma once
// One interface language: its code ("en"), its name in its own language, its string tables, and
// the records the game attaches to it (metadata: lists of records by kind, each record a set
// of named text fields, such as the "Translation" records with "translationCode" and
// "nativeName"). The game turns the records into its own types.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct LocaleRecord {
    std::map<std::string, std::string, std::less<>> fields;

    // The field's text; empty when the record has no such field.
    const std::string& Field(std::string_view name) const;
};

class Locale {
public:
    Locale(std::string code, std::string nativeName)
        : m_code(std::move(code)), m_nativeName(std::move(nativeName)) {}

    const std::string& Code() const { return m_code; }
    const std::string& NativeName() const { return m_nativeName; }

    // The records of a kind, in their order; empty when there are none.
    const std::vector<LocaleRecord>& Metadata(std::string_view kind) const;
    void AddMetadata(std::string kind, LocaleRecord record);

    // The entry of a string table, or nullptr when the table or the key is missing.
    const std::string* FindString(std::string_view table, std::string_view key) const;
    void SetString(std::string table, std::string key, std::string text);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string m_code;
    std::string m_nativeName;
    std::map<std::string, std::vector<LocaleRecord>, std::less<>> m_metadata;
    std::map<std::string, Table, std::less<>> m_tables;
};

} // namespace Engine
