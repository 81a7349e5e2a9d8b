/*
 * Loads the interface languages, selects one and answers text look-ups in it. The default
 * constructor posts the reading to the main-thread dispatcher, while the other is handed its
 * languages; both end in Become, which stores the list, makes the first selection and completes
 * the initialization. ReadLocales reads an index and then one file per language. SetSelectedLocale
 * moves the selection later, and GetString reads from whichever language is selected.
 */
#include "Engine/Services/Localization/Localization.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/PreferenceStore.h"
#include "Engine/Services/ResourceStore.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::unique_ptr<Localization> Localization::CreateDefault() {
    return std::make_unique<Localization>();
}

namespace {

using Json = nlohmann::json;

std::optional<Json> ReadJson(const ResourceStore& store, const std::string& path) {
    auto text = store.LoadText(path);
    if (!text) {
        Log::Error("Missing localisation file " + path);
        return std::nullopt;
    }
    // With exceptions turned off by the last argument, broken text gives a discarded value, which
    // the next test catches.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Localisation file " + path + " is not a JSON object");
        return std::nullopt;
    }
    return json;
}

std::string TextMember(const Json& object, const char* name) {
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Bad input is dropped at the smallest level: a kind that is no list is skipped whole, a record
// that is no object loses only itself, and a field that is not text leaves the rest of its record
// in place.
void ReadMetadata(const Json& metadata, Locale& locale, const std::string& path) {
    for (auto& [kind, records] : metadata.items()) {
        if (!records.is_array()) {
            Log::Error(path + ": metadata " + kind + " is not a list of records");
            continue;
        }
        for (const Json& entry : records) {
            if (!entry.is_object()) {
                Log::Error(path + ": a record of " + kind + " is not an object");
                continue;
            }
            LocaleRecord record;
            for (auto& [field, value] : entry.items())
                if (value.is_string())
                    record.fields.emplace(field, value.get<std::string>());
                else
                    Log::Error(path + ": field " + field + " of " + kind + " is not text");
            locale.AddMetadata(kind, std::move(record));
        }
    }
}

void ReadTables(const Json& tables, Locale& locale, const std::string& path) {
    for (auto& [table, entries] : tables.items()) {
        if (!entries.is_object()) {
            Log::Error(path + ": table " + table + " is not an object");
            continue;
        }
        for (auto& [key, text] : entries.items())
            if (text.is_string())
                locale.SetString(table, key, text.get<std::string>());
            else
                Log::Error(path + ": entry " + key + " of table " + table + " is not text");
    }
}

} // namespace

std::vector<Locale> Localization::ReadLocales(const ResourceStore& store) {
    std::vector<Locale> locales;
    const std::string indexPath = std::string(k_folder) + "/Languages";
    auto index = ReadJson(store, indexPath);
    if (!index)
        return locales;
    auto languages = index->find("languages");
    if (languages == index->end() || !languages->is_array()) {
        Log::Error(indexPath + " has no list of languages");
        return locales;
    }
    for (const Json& language : *languages) {
        std::string code = language.is_object() ? TextMember(language, "code") : "";
        // The code becomes the file name below ("en" is read from "Localization/en"), so a slash
        // would lead into another folder. A missing code or one that is not text arrives here as
        // empty.
        if (code.empty() || code.find('/') != std::string::npos) {
            Log::Error(indexPath + ": a language without a usable code is left out");
            continue;
        }
        // Added before its own file is read, so a language whose file is missing or broken stays
        // in the list, without texts. The reference holds because the list does not grow again
        // until the next round.
        Locale& locale = locales.emplace_back(code, TextMember(language, "nativeName"));
        std::string path = std::string(k_folder) + "/" + code;
        auto content = ReadJson(store, path);
        if (!content)
            continue;
        if (auto metadata = content->find("metadata"); metadata != content->end())
            ReadMetadata(*metadata, locale, path);
        if (auto tables = content->find("tables"); tables != content->end())
            ReadTables(*tables, locale, path);
    }
    return locales;
}

Localization::Localization() {
    // The posted call may run after this object is gone; the expired token then keeps it from
    // touching the object.
    MainThreadDispatcher::Post([this, alive = Token()] {
        if (!alive.expired())
            Become(ReadLocales(ResourceStore::Instance()));
    });
}

// Become raises the first SelectedLocaleChanged inside the constructor, before a caller can
// subscribe; callers read SelectedLocale instead.
Localization::Localization(std::vector<Locale> locales) { Become(std::move(locales)); }

void Localization::Become(std::vector<Locale> locales) {
    // The list and the ready flag are set before the event is raised, since LocalizedText skips
    // its refresh while IsReady is false.
    m_locales = std::move(locales);
    m_ready = true;
    std::string kept = PreferenceStore::Instance().GetString(k_selectedLocaleKey);
    // A selection made here is not written to the preferences; only SetSelectedLocale does that,
    // so a fallback is worked out anew at the next start.
    const Locale* initial = FindLocale(kept);
    if (!initial)
        initial = FindLocale(DeviceInfo::Instance().SystemLanguage());
    if (!initial && !m_locales.empty())
        initial = &m_locales.front();
    if (initial) {
        // The distance from the start of the list is the index: the second language gives 1. With
        // no languages the index stays -1 and no event is raised.
        m_selected = int(initial - m_locales.data());
        SelectedLocaleChanged.Raise(*initial);
    }
    // Completed last, so whoever waits finds the selection made; it completes even when no
    // language was found.
    m_initialization.SetResult();
}

// The match is exact, so "en-US" does not find "en". The pointer leads into m_locales and lasts
// only as long as that list is unchanged.
const Locale* Localization::FindLocale(std::string_view code) const {
    for (const Locale& locale : m_locales)
        if (locale.Code() == code)
            return &locale;
    return nullptr;
}

const Locale* Localization::SelectedLocale() const {
    return m_selected >= 0 ? &m_locales[m_selected] : nullptr;
}

void Localization::SetSelectedLocale(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (!locale) {
        Log::Warning("Unknown interface language " + std::string(code));
        return;
    }
    // Both pointers lead into the same list, so equal addresses mean the same language; choosing
    // it again neither saves nor raises.
    if (locale == SelectedLocale())
        return;
    m_selected = int(locale - m_locales.data());
    auto& preferences = PreferenceStore::Instance();
    preferences.SetString(k_selectedLocaleKey, locale->Code());
    preferences.Save();
    SelectedLocaleChanged.Raise(*locale);
}

std::string Localization::GetString(std::string_view table, std::string_view key) const {
    const Locale* locale = SelectedLocale();
    // Having no selected language is treated like a missing entry.
    if (const std::string* text = locale ? locale->FindString(table, key) : nullptr)
        return *text;
    Log::Warning("No text for the key " + std::string(key) + " in the table " +
                 std::string(table) + " of " + (locale ? locale->Code() : "no language"));
    return std::string(key);
}

} // namespace Engine
