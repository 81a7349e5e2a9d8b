/*
 * Loads the editor's content folder into one ContentSources value and stops at the first fault,
 * naming the file and mostly the line. The readers share one pattern: SourceTable gives the rows,
 * ExpectCells checks their width, and Fail ends the load with a message for the row. Load runs
 * them in order of need: translations are checked against the languages, errata and spelling rules
 * against the translations. Checks that need several finished lists, on chosen answers and
 * interface strings, come after these. The member functions at the end build rule objects from the
 * lists and look up languages and translations.
 */
#include "ContentSources.h"

#include "SourceTable.h"
#include "Utf8.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

// Ids become parts of file names, so slashes, dots, spaces and upper case are kept out. The first
// character must be a letter or digit: "en-kjv" passes, "-kjv" and an empty text do not.
bool IsIdentifier(const std::string& text) {
    static const std::regex pattern("^[a-z0-9][a-z0-9_-]*$");
    return std::regex_match(text, pattern);
}

// "en-kjv: abased abound instructed": the answers an editor chose in one translation.
void ReadChosenAnswers(const SourceTable& table, const SourceRow& row, const std::string& cell,
                       VerseReferenceSource& source) {
    // Without a colon, find gives npos and the first part is the whole cell. The test below must
    // come before colon + 1 is used, because npos + 1 wraps to 0 and the whole cell would be read
    // as words.
    const size_t colon = cell.find(':');
    const std::string translation = Trim(cell.substr(0, colon));
    if (colon == std::string::npos || !IsIdentifier(translation))
        table.Fail(row, "chosen answers are written \"translation: word word word\", not \"" +
                            cell + "\"");
    std::vector<std::string> words;
    std::istringstream list(cell.substr(colon + 1));
    for (std::string word; list >> word;)
        words.push_back(word);
    if (words.empty())
        table.Fail(row, "no answers chosen for " + translation);
    // emplace leaves an existing entry alone and reports false, which is how a second cell for the
    // same translation is noticed. The code is copied, not moved, since the message still needs
    // it.
    if (!source.chosenAnswers.emplace(translation, std::move(words)).second)
        table.Fail(row, "answers for " + translation + " are chosen twice");
}

// The rows keep their file order, and the scores must follow it: 0, 10, 10, 25 is accepted, 0, 10,
// 5 is not. As the first score is 0 and none may fall, a negative score cannot get through either.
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
        // The path is put together after the id has been checked. It is also kept in the category,
        // because CheckChosenAnswers names the file in its messages when this table is gone.
        category.referencesFile = folder / "references" / (category.id + ".txt");
        const SourceTable references = SourceTable::Read(category.referencesFile);
        // A new set for each category: a reference may stand once in a category but again in
        // another one.
        std::set<std::string> seen;
        for (const SourceRow& reference : references.Rows()) {
            // The first cell is the reference; each further cell holds the chosen answers of one
            // translation, so there is no upper limit.
            references.ExpectCells(reference, 1, SIZE_MAX);
            if (!seen.insert(reference.cells[0]).second)
                references.Fail(reference, "\"" + reference.cells[0] + "\" appears twice");
            // The line number is kept because the translation codes of the chosen answers can be
            // checked only after the translations are loaded.
            VerseReferenceSource source{reference.cells[0], {}, reference.lineNumber, {}};
            try {
                // The exception from Parse does not pass through as it is; Fail adds the row it
                // belongs to.
                source.verses = VerseReference::Parse(reference.cells[0]);
            } catch (const std::invalid_argument& error) {
                references.Fail(reference, error.what());
            }
            for (size_t i = 1; i < reference.cells.size(); ++i)
                ReadChosenAnswers(references, reference, reference.cells[i], source);
            category.references.push_back(std::move(source));
        }
        // Blamed on the row in categories.tsv, since a reference file without rows has no line to
        // point at.
        if (category.references.empty())
            table.Fail(row, "category \"" + category.id + "\" has no verse references");
        categories.push_back(std::move(category));
    }
    if (categories.empty())
        throw SourceError(table.File().string() + ": no categories");
    return categories;
}

// One word a line; the order of the file and repeated words are kept.
std::vector<std::string> ReadWords(const std::filesystem::path& file) {
    const SourceTable table = SourceTable::Read(file);
    std::vector<std::string> words;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 1, 1);
        words.push_back(row.cells[0]);
    }
    return words;
}

// One group of words a line, separated by spaces.
std::vector<std::vector<std::string>> ReadWordGroups(const std::filesystem::path& file) {
    const SourceTable table = SourceTable::Read(file);
    std::vector<std::vector<std::string>> groups;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 1, 1);
        std::vector<std::string> group;
        std::istringstream words(row.cells[0]);
        for (std::string word; words >> word;)
            group.push_back(word);
        if (group.size() < 2)
            table.Fail(row, "a group of word forms holds two words or more");
        groups.push_back(std::move(group));
    }
    return groups;
}

// Lists a language may have; an absent file is an empty list.
std::vector<std::string> ReadOptionalWords(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? ReadWords(file) : std::vector<std::string>{};
}

// "kind <tab> word <tab> word...": the words a quotation may open on, by kind.
OpeningWords ReadOpenings(const std::filesystem::path& file) {
    // A language without the file gets five empty lists, not an error.
    OpeningWords openings;
    if (!std::filesystem::exists(file))
        return openings;
    const SourceTable table = SourceTable::Read(file);
    // Ties each kind's name in the file to the list it fills, so a new kind needs a line here and
    // a mention in the message below. The pointers lead into the local result and are used only
    // while it is being filled.
    const std::pair<const char*, std::vector<std::string>*> kinds[] = {
        {"dropped", &openings.dropped},
        {"kept", &openings.kept},
        {"relative", &openings.relative},
        {"verb", &openings.verb},
        {"pronoun", &openings.pronoun}};
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 2, SIZE_MAX);
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                       [&](const auto& k) { return row.cells[0] == k.first; });
        // The code counts on Fail not returning: kind is past the end of the array here and is
        // dereferenced below.
        if (kind == std::end(kinds))
            table.Fail(row,
                       "\"" + row.cells[0] +
                           "\" is no kind of opening (dropped, kept, relative, verb, pronoun)");
        // Appends, so a kind may be spread over several rows: "verb" with two words and a later
        // "verb" with one give a list of three.
        kind->second->insert(kind->second->end(), row.cells.begin() + 1, row.cells.end());
    }
    return openings;
}

// The rules stay in file order, and a translation may have several. Only the translation code is
// checked here; the other two cells are passed on as written.
std::vector<SpellingSource> ReadSpelling(const std::filesystem::path& file,
                                         const std::vector<TranslationSource>& translations) {
    std::vector<SpellingSource> rules;
    if (!std::filesystem::exists(file))
        return rules;
    const SourceTable table = SourceTable::Read(file);
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 3, 3);
        if (std::none_of(translations.begin(), translations.end(),
                         [&](const TranslationSource& t) { return t.code == row.cells[0]; }))
            table.Fail(row, "translation \"" + row.cells[0] + "\" is not in translations.tsv");
        rules.push_back({row.cells[0], row.cells[1], row.cells[2]});
    }
    return rules;
}

// An entry is known by its table and key together, so the same key may stand in two tables but not
// twice in one.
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

// "E29 T21 H19 QXZ": each upper-case letter as often as the number after it says (once without
// one), spaces between them as the editor likes.
std::string ExpandAlphabet(const SourceTable& table, const SourceRow& row, size_t cell) {
    // Decoded to code points, so that a letter such as "Ä", two bytes in UTF-8, is one step of the
    // loop. "E3 QX2" becomes "EEEQXX". The result is UTF-8 again, so its size counts bytes and not
    // letters.
    const std::u32string text = Utf8::Decode(row.cells[cell]);
    std::string letters;
    // The loop has no step of its own: i moves past the letter below and then past the digits of
    // its count. A digit can therefore only follow its letter directly; in "E 3" the 3 is taken
    // for a letter and refused.
    for (size_t i = 0; i < text.size();) {
        const char32_t letter = text[i++];
        if (letter == U' ')
            continue;
        if (!Utf8::IsUpper(letter))
            table.Fail(row, "alphabets hold upper-case letters only, each perhaps with a count");
        int count = 0;
        bool counted = false;
        for (; i < text.size() && text[i] >= U'0' && text[i] <= U'9'; ++i) {
            // Capped after each digit, so a long count cannot overflow the int: "99999" goes 9,
            // 99, 999, 1000, 1000.
            count = std::min(count * 10 + static_cast<int>(text[i] - U'0'), 1000);
            counted = true;
        }
        // counted tells "E0", which is refused, from "E", where count is also 0 but the letter
        // stands once.
        if (counted && count == 0)
            table.Fail(row, "a letter of an alphabet stands there at least once");
        for (int n = 0; n < (counted ? count : 1); ++n)
            Utf8::Append(letters, letter);
    }
    return letters;
}

// The stop words and strings are read without asking whether their files exist, while the other
// word lists of a language may be absent.
std::vector<LanguageSource> ReadLanguages(const std::filesystem::path& folder) {
    const SourceTable table = SourceTable::Read(folder / "languages.tsv");
    std::vector<LanguageSource> languages;
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 4, 4);
        LanguageSource language;
        language.code = row.cells[0];
        language.nativeName = row.cells[1];
        language.mainAlphabet = ExpandAlphabet(table, row, 2);
        language.secondAlphabet = ExpandAlphabet(table, row, 3);
        const std::string file = language.code + ".txt";
        language.stopWords = ReadWords(folder / "stopwords" / file);
        language.stopForms = ReadOptionalWords(folder / "stopforms" / file);
        language.weakForms = ReadOptionalWords(folder / "weakforms" / file);
        language.grimWords = ReadOptionalWords(folder / "grimwords" / file);
        if (std::filesystem::exists(folder / "wordforms" / file))
            language.wordForms = ReadWordGroups(folder / "wordforms" / file);
        language.openings = ReadOpenings(folder / "openings" / file);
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
        // With the language "en", "en-kjv" passes and "eng-kjv" does not, because the hyphen is
        // part of the prefix. As each language must have a translation, this also holds the
        // language codes to the characters of an identifier.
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
    // The opposite direction to the check in the loop above. It has to wait until all rows are
    // read, and it has no row to blame, so the message names the file alone.
    for (const LanguageSource& language : languages) {
        if (std::none_of(translations.begin(), translations.end(),
                         [&](const TranslationSource& t) { return t.language == language.code; }))
            throw SourceError(table.File().string() + ": language \"" + language.code +
                              "\" has no translation");
    }
    return translations;
}

// The word stands in the first cell and its language in the second, the other way round from the
// spelling and errata tables, which begin with the translation.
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

std::vector<ErratumSource> ReadErrata(const std::filesystem::path& file,
                                      const std::vector<TranslationSource>& translations) {
    std::vector<ErratumSource> errata;
    if (!std::filesystem::exists(file))
        return errata;
    const SourceTable table = SourceTable::Read(file);
    for (const SourceRow& row : table.Rows()) {
        table.ExpectCells(row, 4, 4);
        if (std::none_of(translations.begin(), translations.end(),
                         [&](const TranslationSource& t) { return t.code == row.cells[0]; }))
            table.Fail(row, "translation \"" + row.cells[0] + "\" is not in translations.tsv");
        // The verse is left empty until the second cell has been parsed; the line number stays
        // with the erratum after the table is gone.
        ErratumSource erratum{row.cells[0], {}, row.cells[2], row.cells[3], row.lineNumber};
        try {
            erratum.verse = VerseReference::Parse(row.cells[1]);
        } catch (const std::invalid_argument& error) {
            table.Fail(row, error.what());
        }
        // The parser also takes ranges; one with firstVerse 16 and lastVerse 17 is refused here.
        if (erratum.verse.firstVerse != erratum.verse.lastVerse)
            table.Fail(row, "an erratum names one verse");
        errata.push_back(std::move(erratum));
    }
    return errata;
}

// The answers chosen in a reference file name translations that exist.
void CheckChosenAnswers(const std::vector<CategorySource>& categories,
                        const std::vector<TranslationSource>& translations) {
    // ReadCategories runs before the translations are known, so the codes it accepted by their
    // form alone are compared here. The message is put together from the stored file and line
    // number.
    for (const CategorySource& category : categories) {
        for (const VerseReferenceSource& reference : category.references) {
            for (const auto& [code, words] : reference.chosenAnswers) {
                if (std::none_of(translations.begin(), translations.end(),
                                 [&](const TranslationSource& t) { return t.code == code; }))
                    throw SourceError(category.referencesFile.string() + ":" +
                                      std::to_string(reference.lineNumber) + ": translation \"" +
                                      code + "\" is not in translations.tsv");
            }
        }
    }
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
    // The first language in languages.tsv serves as the measure for the others. front() needs a
    // list that is not empty, which ReadLanguages has made sure of.
    const std::set<Key> reference = keysOf(languages.front());
    for (const LanguageSource& language : languages) {
        const std::string file = (folder / "strings" / (language.code + ".tsv")).string();
        const std::set<Key> keys = keysOf(language);
        // Needed besides the comparison of languages: a name missing in all of them would leave
        // their keys equal and go unnoticed.
        for (const CategorySource& category : categories) {
            if (!keys.contains({"Categories", category.id}))
                throw SourceError(file + ": no name for category \"" + category.id +
                                  "\" in the table \"Categories\"");
        }
        // This loop finds what a language lacks and the next one what it has too much; together
        // they make the two sets equal. An entry that only the first language has is thus reported
        // against the other language's file.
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
    // The last argument turns exceptions off: faulty text gives a discarded value, so the error
    // can be reported with the file's name.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw SourceError(file.string() + ": not a JSON object");
    // Written out anew, not passed on as read: spaces and line breaks go and the keys come out
    // sorted, so { "b": 1, "a": 2 } becomes {"a":2,"b":1}. Changes of layout alone in the file do
    // not change the result.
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
    // Stored even when there is no such file; the errata list is then empty.
    sources.errataFile = folder / "errata.tsv";
    sources.errata = ReadErrata(sources.errataFile, sources.translations);
    sources.spelling = ReadSpelling(folder / "spelling.tsv", sources.translations);
    // Both checks compare finished lists, so they must stay below the readers that fill them.
    CheckChosenAnswers(sources.categories, sources.translations);
    CheckStrings(folder, sources.languages, sources.categories);
    sources.gameConfigJson = ReadGameConfig(folder / "GameConfig.json");
    return sources;
}

// Builds a new set of rules at each call. The weak forms go in before the stop forms, the reverse
// of the order in which they are loaded; both are WordEndings, so swapping them would still
// compile.
AnswerRules LanguageSource::Answers() const {
    return {stopWords, WordEndings(weakForms), WordEndings(stopForms), WordList(grimWords),
            wordForms};
}

// Uses the same weak forms and stop words as the answer rules, so an edit to either list changes
// both.
OpeningRules LanguageSource::Openings() const {
    return OpeningRules(openings, WordEndings(weakForms), stopWords);
}

// The reference points into the languages list and holds only as long as that list is neither
// changed nor destroyed. An unknown code throws, so callers need no test for a missing language.
const LanguageSource& ContentSources::Language(const std::string& code) const {
    for (const LanguageSource& language : languages) {
        if (language.code == code)
            return language;
    }
    throw SourceError("no language \"" + code + "\"");
}

// The pointers lead into the translations list, in file order, and become invalid when it grows or
// goes away. An unknown language gives an empty result, unlike Language, which throws; a language
// that came through Load has at least one translation.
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
