#include "ContentSources.h"

#include "SourceTable.h"
#include "Utf8.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace Halvane::Quillory::Content {
namespace {

bool IsIdentifier(const std::string& text) {
    static const std::regex pattern("^[a-z0-9][a-z0-9_-]*$");
    return std::regex_match(text, pattern);
}

std::vector<CategorySource> ReadCategories(const std::filesystem::path& folder) {
    const SourceTable table = SourceTable::Read(folder / "categories.tsv");
    std::vector<CategorySource> categories;
    std::set<std::string> ids;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 2, 2);
        CategorySource category{row.cells[0], table.ReadInteger(row, 1), {}, {}};
        if (!IsIdentifier(category.id))
            table.Fail(row, "category id \"" + category.id +
                                "\" must be lower-case letters, digits, '-' or '_'");
        if (!ids.insert(category.id).second)
            table.Fail(row, "category id \"" + category.id + "\" appears twice");
        if (categories.empty() && category.requiredScore != 0)
            table.Fail(row, "the first category must open from the start (RequiredScore 0)");
        if (!categories.empty() && category.requiredScore < categories.back().requiredScore)
            table.Fail(row, "RequiredScore must not fall from one category to the next");
        category.referencesFile = folder / "references" / (category.id + ".txt");
        const SourceTable references = SourceTable::Read(category.referencesFile);
        std::set<std::string> seen;
        for (const SourceRow& reference : references.Rows()) {
            references.ExpectCells(reference, 1, 1);
            if (!seen.insert(reference.cells[0]).second)
                references.Fail(reference, "\"" + reference.cells[0] + "\" appears twice");
            category.references.push_back({reference.cells[0], reference.lineNumber});
        }
        if (category.references.empty())
            table.Fail(row, "category \"" + category.id + "\" has no verse references");
        categories.push_back(std::move(category));
    }
    if (categories.empty())
        throw SourceError(table.File().string() + ": no categories");
    return categories;
}

std::vector<std::string> ReadWords(const std::filesystem::path& file) {
    const SourceTable table = SourceTable::Read(file);
    std::vector<std::string> words;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 1, 1);
        words.push_back(row.cells[0]);
    }
    return words;
}

std::vector<LocalizedString> ReadStrings(const std::filesystem::path& file) {
    const SourceTable table = SourceTable::Read(file);
    std::vector<LocalizedString> strings;
    std::set<std::pair<std::string, std::string>> keys;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 3, 3);
        if (!keys.insert({row.cells[0], row.cells[1]}).second)
            table.Fail(row, "\"" + row.cells[0] + "\" / \"" + row.cells[1] + "\" appears twice");
        strings.push_back({row.cells[0], row.cells[1], row.cells[2]});
    }
    return strings;
}

std::vector<LanguageSource> ReadLanguages(const std::filesystem::path& folder) {
    const SourceTable table = SourceTable::Read(folder / "languages.tsv");
    std::vector<LanguageSource> languages;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 4, 4);
        LanguageSource language{row.cells[0], row.cells[1], row.cells[2], row.cells[3], {}, {}};
        for (const std::string* alphabet : {&language.mainAlphabet, &language.secondAlphabet}) {
            for (char32_t letter : Utf8::Decode(*alphabet)) {
                if (!Utf8::IsUpper(letter))
                    table.Fail(row, "alphabets hold upper-case letters only");
            }
        }
        language.stopWords = ReadWords(folder / "stopwords" / (language.code + ".txt"));
        language.strings = ReadStrings(folder / "strings" / (language.code + ".tsv"));
        languages.push_back(std::move(language));
    }
    if (languages.empty())
        throw SourceError(table.File().string() + ": no languages");
    return languages;
}

std::vector<TranslationSource> ReadTranslations(const std::filesystem::path& folder,
                                                const std::vector<LanguageSource>& languages) {
    const SourceTable table = SourceTable::Read(folder / "translations.tsv");
    std::vector<TranslationSource> translations;
    std::set<std::string> codes;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 5, 5);
        TranslationSource translation{row.cells[0], row.cells[1], row.cells[2], row.cells[3],
                                      row.cells[4]};
        if (!translation.code.starts_with(translation.language + "-") ||
            !IsIdentifier(translation.code))
            table.Fail(row, "translation code \"" + translation.code +
                                "\" must be the language code, '-' and an abbreviation");
        if (!codes.insert(translation.code).second)
            table.Fail(row, "translation \"" + translation.code + "\" appears twice");
        if (std::none_of(languages.begin(), languages.end(),
                         [&](const LanguageSource& l) { return l.code == translation.language; }))
            table.Fail(row, "language \"" + translation.language + "\" is not in languages.tsv");
        translations.push_back(std::move(translation));
    }
    for (const LanguageSource& language : languages) {
        if (std::none_of(translations.begin(), translations.end(),
                         [&](const TranslationSource& t) { return t.language == language.code; }))
            throw SourceError(table.File().string() + ": language \"" + language.code +
                              "\" has no translation");
    }
    return translations;
}

std::vector<BadWordSource> ReadBadWords(const std::filesystem::path& file,
                                        const std::vector<LanguageSource>& languages) {
    const SourceTable table = SourceTable::Read(file);
    std::vector<BadWordSource> words;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 2, 2);
        if (std::none_of(languages.begin(), languages.end(),
                         [&](const LanguageSource& l) { return l.code == row.cells[1]; }))
            table.Fail(row, "language \"" + row.cells[1] + "\" is not in languages.tsv");
        words.push_back({row.cells[0], row.cells[1]});
    }
    return words;
}

// Every language carries the same table entries, and every category has a name.
void CheckStrings(const std::filesystem::path& folder, const std::vector<LanguageSource>& languages,
                  const std::vector<CategorySource>& categories) {
    using Key = std::pair<std::string, std::string>;
    auto keysOf = [](const LanguageSource& language) {
        std::set<Key> keys;
        for (const LocalizedString& entry : language.strings)
            keys.insert({entry.table, entry.key});
        return keys;
    };
    const std::set<Key> reference = keysOf(languages.front());
    for (const LanguageSource& language : languages) {
        const std::string file = (folder / "strings" / (language.code + ".tsv")).string();
        const std::set<Key> keys = keysOf(language);
        for (const CategorySource& category : categories) {
            if (!keys.contains({"Categories", category.id}))
                throw SourceError(file + ": no name for category \"" + category.id +
                                  "\" in the table \"Categories\"");
        }
        for (const Key& key : reference) {
            if (!keys.contains(key))
                throw SourceError(file + ": missing \"" + key.first + "\" / \"" + key.second +
                                  "\"");
        }
        for (const Key& key : keys) {
            if (!reference.contains(key))
                throw SourceError(file + ": \"" + key.first + "\" / \"" + key.second +
                                  "\" is not in the strings of \"" + languages.front().code + "\"");
        }
    }
}

std::string ReadGameConfig(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw SourceError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw SourceError(file.string() + ": not a JSON object");
    return json.dump();
}

} // namespace

ContentSources ContentSources::Load(const std::filesystem::path& folder) {
    ContentSources sources;
    sources.folder = folder;
    sources.categories = ReadCategories(folder);
    sources.languages = ReadLanguages(folder);
    sources.translations = ReadTranslations(folder, sources.languages);
    sources.badWords = ReadBadWords(folder / "badwords.tsv", sources.languages);
    CheckStrings(folder, sources.languages, sources.categories);
    sources.gameConfigJson = ReadGameConfig(folder / "GameConfig.json");
    return sources;
}

const LanguageSource& ContentSources::Language(const std::string& code) const {
    for (const LanguageSource& language : languages) {
        if (language.code == code)
            return language;
    }
    throw SourceError("no language \"" + code + "\"");
}

std::vector<const TranslationSource*>
ContentSources::TranslationsOf(const std::string& language) const {
    std::vector<const TranslationSource*> found;
    for (const TranslationSource& translation : translations) {
        if (translation.language == language)
            found.push_back(&translation);
    }
    return found;
}

} // namespace Halvane::Quillory::Content
