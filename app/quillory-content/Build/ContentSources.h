#pragma once
// Everything under content/ that people edit, read and checked before anything is built.
// A fault is a SourceError naming the file and line.
//
//   categories.tsv            id, RequiredScore (the category list, in order)
//   references/<id>.txt       one verse reference a line ("John 3:16", "Romans 8:38-39"), then
//                             perhaps the answers an editor chose: "en-kjv: abased abound"
//   translations.tsv          code, interface language, SWORD module, Debian package, own name
//   languages.tsv             code, native name, main alphabet, second alphabet
//   stopwords/<language>.txt  words that never become answers
//   stopforms/<language>.txt  endings of forms that never become answers ("-iereis"), and words
//                             that keep such an ending as ordinary words
//   weakforms/<language>.txt  endings ("-eth") of forms taken only when a verse has no better word,
//                             and words that keep such an ending as ordinary words ("forest")
//   wordforms/<language>.txt  forms of one word that share no beginning ("keep kept"), a group a
//                             line
//   grimwords/<language>.txt  violent or dreadful words: never an answer, at most one a quotation
//   openings/<language>.txt   kind, words: how a quotation opens (OpeningRules.h)
//   spelling.tsv              translation, old spelling, new spelling (Spelling.h)
//   errata.tsv                translation, verse, text as the module has it, text as it should be
//   strings/<language>.tsv    table, key, text (every language has the same keys)
//   badwords.tsv              word, language (the user-name filter)
//   GameConfig.json           the configuration record
#include "AnswerWordPicker.h"
#include "OpeningRules.h"
#include "Spelling.h"
#include "VerseReference.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

struct VerseReferenceSource {
    std::string reference; // as written
    VerseReference verses;
    int lineNumber = 0;
    // Translation code → the words an editor chose as the answers, as the verse writes them.
    std::map<std::string, std::vector<std::string>> chosenAnswers;
};

struct CategorySource {
    std::string id;
    int requiredScore = 0;
    std::filesystem::path referencesFile;
    std::vector<VerseReferenceSource> references;
};

struct TranslationSource {
    std::string code;
    std::string language;
    std::string module;
    std::string package;
    std::string nativeName;
};

struct LocalizedString {
    std::string table;
    std::string key;
    std::string text;
};

struct LanguageSource {
    std::string code;
    std::string nativeName;
    std::string mainAlphabet;
    std::string secondAlphabet;
    std::vector<std::string> stopWords;
    std::vector<std::string> stopForms;
    std::vector<std::string> weakForms;
    std::vector<std::vector<std::string>> wordForms;
    std::vector<std::string> grimWords;
    OpeningWords openings;
    std::vector<LocalizedString> strings;

    AnswerRules Answers() const;
    OpeningRules Openings() const;
};

// A typo of a module itself, mended wherever the verse is read.
struct ErratumSource {
    std::string translation;
    VerseReference verse;
    std::string wrong;
    std::string right;
    int lineNumber = 0;
};

struct BadWordSource {
    std::string word;
    std::string language;
};

struct ContentSources {
    std::filesystem::path folder;
    std::vector<CategorySource> categories;
    std::vector<TranslationSource> translations;
    std::vector<LanguageSource> languages;
    std::vector<BadWordSource> badWords;
    std::vector<ErratumSource> errata;
    std::filesystem::path errataFile;
    std::vector<SpellingSource> spelling;
    std::string gameConfigJson;

    static ContentSources Load(const std::filesystem::path& folder);

    const LanguageSource& Language(const std::string& code) const;
    // The translations of one language, the default first.
    std::vector<const TranslationSource*> TranslationsOf(const std::string& language) const;
};

} // namespace Halvane::Quillory::Content
