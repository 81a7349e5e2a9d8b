#pragma once
// The old forms of English that the King James Version uses, each with its modern form and the
// lemma it is looked up through: the verb endings -eth (he loveth: loves), -est and -st (thou
// lovest: love; thou knewest: knew) and -edst (thou lovedst: loved), old past tenses and
// participles (spake, holpen) and old spellings (shew, stablish).
//
// In this order: the table of old forms (content/meanings/oldforms-en.tsv); the endings over a
// verb of WordNet, where WordNet does not know the word itself (forest, honest, breath); and the
// forms that GCIDE marks as old ("Holpen: imp. & p. p. of Help. [Obs.]"), with the modern forms
// that its entry of the lemma lists, and GCIDE's other spellings ("Handywork: See Handiwork").
// Old spellings also hold under the endings: sheweth → shows.
#include "Gcide.h"
#include "WordNet.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvane::Quillory::Content {

struct OldForm {
    std::string modern; // "helped"
    std::string lemma;  // "help"
    std::string kind;   // "old past participle"
    bool fromGcide = false;
};

struct OldFormRow {
    std::string old, modern, lemma, kind;
};

// How the verse uses the word, as far as its neighbours tell.
enum class VerbUse { Unknown, NotVerb, Verb, Participle };

class EnglishOldForms {
public:
    EnglishOldForms(const WordNet& wordNet, const Gcide& gcide, std::vector<OldFormRow> table);

    // A word that WordNet knows is taken for GCIDE's old form only where the verse uses it as a
    // verb ("and brake it"; not "a brake"); a participle where an old form can be either.
    std::optional<OldForm> Analyse(std::string_view word, VerbUse use = VerbUse::Unknown) const;
    // Whether the word is an old form by its shape or by the sources, whether or not Analyse
    // finds its modern form: the test of the coverage check.
    bool LooksOld(std::string_view word) const;
    // Whether WordNet has the word in some part of speech, itself or inflected.
    bool KnowsWord(const std::string& word) const;

    // The forms of a verb as modern English writes them.
    std::string ThirdPerson(std::string_view lemma) const;
    // oldForm: the old form whose lemma it is, which tells two verbs of one spelling apart.
    std::string Past(std::string_view lemma, bool participle, std::string_view oldForm = {}) const;

private:
    std::optional<OldForm> FromEnding(const std::string& word) const;
    std::optional<OldForm> FromGcide(const std::string& word, bool participle) const;
    std::optional<OldForm> FromSpelling(const std::string& word) const;
    bool IsCommonVerb(const std::string& word) const;
    // The verb that a stem left by an ending stands for, in modern spelling: "lov" → "love",
    // "sett" → "set", "carri" → "carry", "shew" → "show".
    std::optional<std::string> VerbOfStem(const std::string& stem) const;

    const WordNet& m_wordNet;
    const Gcide& m_gcide;
    std::unordered_map<std::string, OldFormRow> m_table;
};

} // namespace Halvane::Quillory::Content
