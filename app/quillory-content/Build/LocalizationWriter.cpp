/*
 * Writes one JSON file for each language and, after the loop has gathered them all, the index that
 * lists them. Languages and translations keep the order of the sources, and ordered_json keeps
 * keys as they were inserted, so the output follows the source tables.
 */
#include "LocalizationWriter.h"

#include "AssetFolder.h"
#include "ContentSources.h"

#include <nlohmann/json.hpp>

namespace Halvane::Quillory::Content {

void LocalizationWriter::Write(const ContentSources& sources, const AssetFolder& assets) {
    using Json = nlohmann::ordered_json;
    Json index{{"languages", Json::array()}};
    for (const LanguageSource& language : sources.languages) {
        index["languages"].push_back(
            {{"code", language.code}, {"nativeName", language.nativeName}});

        // Starts as an explicit array, so a language without translations gets an empty list and
        // not null; tables below starts as an object for the same reason.
        Json translations = Json::array();
        for (const TranslationSource* translation : sources.TranslationsOf(language.code)) {
            translations.push_back(
                {{"translationCode", translation->code}, {"nativeName", translation->nativeName}});
        }
        Json tables = Json::object();
        // Indexing creates a table at its first entry; if a table and key come twice, the later
        // text stays.
        for (const LocalizedString& entry : language.strings)
            tables[entry.table][entry.key] = entry.text;
        const Json file{
            {"metadata",
             {{"Translation", translations},
              {"Alphabet", Json::array({{{"mainAlphabet", language.mainAlphabet},
                                         {"secondAlphabet", language.secondAlphabet}}})}}},
            {"tables", tables}};
        assets.Write("Localization/" + language.code + ".json", file.dump(1, '\t'));
    }
    assets.Write("Localization/Languages.json", index.dump(1, '\t'));
}

} // namespace Halvane::Quillory::Content
