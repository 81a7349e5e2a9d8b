/*
 * Keeps one language's records and texts in maps and looks them up. A look-up never inserts: a
 * miss gives a shared empty value or nullptr, while AddMetadata and SetString create a missing
 * kind or table on first use.
 */
#include "Engine/Services/Localization/Locale.h"

namespace Engine {

const std::string& LocaleRecord::Field(std::string_view name) const {
    static const std::string s_empty;
    auto found = fields.find(name);
    return found != fields.end() ? found->second : s_empty;
}

const std::vector<LocaleRecord>& Locale::Metadata(std::string_view kind) const {
    // Static because the result is a reference and must outlive the call.
    static const std::vector<LocaleRecord> s_none;
    auto found = m_metadata.find(kind);
    return found != m_metadata.end() ? found->second : s_none;
}

void Locale::AddMetadata(std::string kind, LocaleRecord record) {
    m_metadata[std::move(kind)].push_back(std::move(record));
}

const std::string* Locale::FindString(std::string_view table, std::string_view key) const {
    auto foundTable = m_tables.find(table);
    if (foundTable == m_tables.end())
        return nullptr;
    auto found = foundTable->second.find(key);
    return found != foundTable->second.end() ? &found->second : nullptr;
}

void Locale::SetString(std::string table, std::string key, std::string text) {
    // A later text for the same key replaces the earlier one.
    m_tables[std::move(table)].insert_or_assign(std::move(key), std::move(text));
}

} // namespace Engine
