#pragma once
// The old verb forms of the Reina-Valera of 1909, each with its modern form and infinitive
// ("pidiereis — pidáis, de pedir"); Debian has no Spanish dictionary of meanings, so every other
// Spanish word has none.
//
// - The future subjunctive: the stem of the preterite's third person plural with -re, -res,
//   -re, -remos, -reis, -ren (pidie-ron: pidiere; amá-remos); its modern form is the present
//   subjunctive of the same person.
// - A pronoun after a finite verb (acordéme, hízola, alégrase, volvíase): the modern order puts
//   it before the verb (me acordé). After an infinitive, a gerund or an imperative (alégrate,
//   alégrese, sálvame) it is modern.
// The forms are checked against the verbs of hunspell-es (SpanishVerbs), so a noun that looks
// like a verb form (altares, mujeres) or a verb form of today (quiere, espere) is no old form.
#include "SpanishVerbs.h"
#include "WordMeaning.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

struct SpanishOldForm {
    std::string modern;     // "pidáis", "me acordé"
    std::string infinitive; // "pedir"
    std::string kind;       // as the card says it
};

class SpanishOldForms {
public:
    SpanishOldForms();
    explicit SpanishOldForms(SpanishVerbs verbs);

    // goesTo: the verse has "a" after the word ("si fuere a"), which tells ir from ser.
    std::optional<SpanishOldForm> Analyse(const std::string& word, bool goesTo = false) const;
    std::optional<WordMeaning> Meaning(const std::string& word,
                                       const std::vector<WordInVerse>& uses) const;
    // Whether the word has the shape of an old form over a verb's form (whether or not Analyse
    // finds its modern form): the test of the coverage check.
    bool LooksOld(const std::string& word) const;

    // The present subjunctive of the verb in person 0 to 5 (yo … ellos), checked against the
    // verb's forms; none when no candidate is one of them.
    std::optional<std::string> PresentSubjunctive(const std::string& infinitive, int person) const;

private:
    std::optional<SpanishOldForm> FutureSubjunctive(const std::string& word, bool goesTo) const;
    std::optional<SpanishOldForm> PronounAfterVerb(const std::string& word) const;
    // The verbs whose preterite has the stem (pidie-ron: pedir).
    std::vector<std::string> VerbsOfPreterite(const std::string& stem) const;

    SpanishVerbs m_verbs;
};

} // namespace Halvane::Quillory::Content
