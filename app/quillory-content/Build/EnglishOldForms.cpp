/*
 * Turns an old English word such as "loveth" or "holpen" into its modern form, its lemma and a
 * label for the kind of form. Analyse asks the table first, then the verb endings and GCIDE's
 * other spellings, and last the entries that GCIDE marks as old, returning at the first hit.
 * VerbOfStem rebuilds a verb from what an ending leaves, and ThirdPerson and Past inflect a lemma
 * for the answer. LooksOld goes through the same sources but answers only yes or no.
 */
#include "EnglishOldForms.h"

#include <algorithm>

namespace Halvane::Quillory::Content {
namespace {

// Expects lower case. The letter y counts as a consonant, so "say" ends in a short syllable and
// VerbOfStem tries "saye" before "say".
bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// A consonant after a single vowel ("lov", "hat"): the stem of a verb that ends in a silent e
// more often than a verb of its own (love, hate; not hop, hat).
bool EndsInShortSyllable(const std::string& stem) {
    // Two vowels before the consonant fail the test, so "speak" is tried before "speake". A stem
    // of two letters has no third letter to look at and passes: "ow" from "oweth" is tried as
    // "owe" first.
    const size_t n = stem.size();
    return n >= 2 && !IsVowel(stem[n - 1]) && IsVowel(stem[n - 2]) &&
           (n == 2 || !IsVowel(stem[n - 3]));
}

} // namespace

// Both dictionaries are held by reference and must outlive this object.
EnglishOldForms::EnglishOldForms(const WordNet& wordNet, const Gcide& gcide,
                                 std::vector<OldFormRow> table)
    : m_wordNet(wordNet), m_gcide(gcide) {
    // Where two rows share an old form the first one stays, since emplace leaves an existing key
    // alone.
    for (OldFormRow& row : table)
        m_table.emplace(row.old, std::move(row));
}

bool EnglishOldForms::KnowsWord(const std::string& word) const {
    return std::any_of(k_partsOfSpeech.begin(), k_partsOfSpeech.end(),
                       [&](PartOfSpeech part) { return !m_wordNet.BaseForms(word, part).empty(); });
}

std::optional<std::string> EnglishOldForms::VerbOfStem(const std::string& stem) const {
    if (stem.size() < 2)
        return std::nullopt;
    // The order matters, because the first candidate that proves to be a verb is returned: "hop"
    // is tried as "hope" first, "find" as it stands.
    std::vector<std::string> candidates;
    if (EndsInShortSyllable(stem))
        candidates = {stem + "e", stem};
    else
        candidates = {stem, stem + "e"};
    const size_t n = stem.size();
    if (n >= 3 && stem[n - 1] == stem[n - 2] && !IsVowel(stem[n - 1]))
        candidates.push_back(stem.substr(0, n - 1)); // sett → set
    if (stem.back() == 'i')
        candidates.push_back(stem.substr(0, n - 1) + "y"); // carri → carry
    for (const std::string& candidate : candidates) {
        // The table goes before WordNet's own answer, so "shew" becomes "show" even if WordNet
        // lists "shew" as a verb. The row's kind must read exactly "old spelling".
        if (const auto row = m_table.find(candidate);
            row != m_table.end() && row->second.kind == "old spelling" &&
            m_wordNet.Has(row->second.modern, PartOfSpeech::Verb))
            return row->second.modern;
        if (m_wordNet.Has(candidate, PartOfSpeech::Verb))
            return candidate;
    }
    return std::nullopt;
}

std::string EnglishOldForms::ThirdPerson(std::string_view lemma) const {
    const std::string verb(lemma);
    if (verb == "have")
        return "has";
    if (verb == "be")
        return "is";
    if (verb.ends_with("s") || verb.ends_with("x") || verb.ends_with("z") || verb.ends_with("ch") ||
        verb.ends_with("sh") || verb.ends_with("o"))
        return verb + "es";
    // A vowel before the y keeps it: "say" gives "says", "carry" gives "carries".
    if (verb.size() >= 2 && verb.back() == 'y' && !IsVowel(verb[verb.size() - 2]))
        return verb.substr(0, verb.size() - 1) + "ies";
    return verb + "s";
}

std::string EnglishOldForms::Past(std::string_view lemma, bool participle,
                                  std::string_view oldForm) const {
    const std::string kind = participle ? "p. p." : "imp.";
    // Of two verbs of one spelling, the one whose forms name the old form: lie, lay, lain
    // (lien, obs.), not lie, lied.
    const std::vector<GcideEntry> entries = m_gcide.Entries(lemma);
    // The second round drops the demand for the old form and takes the first entry that lists the
    // wanted kind. An empty oldForm is found in any text, so the first round then already
    // considers all the entries.
    for (bool namesOldForm : {true, false}) {
        for (const GcideEntry& entry : entries) {
            if (namesOldForm && entry.verbFormsText.find(oldForm) == std::string::npos)
                continue;
            if (const auto form = entry.verbForms.find(kind); form != entry.verbForms.end())
                return form->second;
        }
    }
    // No entry lists the form, so the regular endings apply: "love" gives "loved", "carry" gives
    // "carried".
    const std::string verb(lemma);
    if (verb.ends_with("e"))
        return verb + "d";
    if (verb.size() >= 2 && verb.back() == 'y' && !IsVowel(verb[verb.size() - 2]))
        return verb.substr(0, verb.size() - 1) + "ied";
    return verb + "ed";
}

std::optional<OldForm> EnglishOldForms::FromEnding(const std::string& word) const {
    // A lemma equal to the form is passed over, as it shows a base form and not a past one: "knew"
    // leads to "know".
    auto pastOf = [&](const std::string& form) -> std::optional<std::string> {
        for (const std::string& lemma : m_wordNet.BaseForms(form, PartOfSpeech::Verb))
            if (lemma != form)
                return lemma;
        return std::nullopt;
    };
    // Five letters leave a stem of at least two, the least that VerbOfStem accepts: "doeth" gives
    // "do", then "does".
    if (word.ends_with("eth") && word.size() >= 5) {
        if (const auto verb = VerbOfStem(word.substr(0, word.size() - 3)))
            return OldForm{ThirdPerson(*verb), *verb, "old third-person form", false};
    }
    if (word.ends_with("st") && word.size() >= 5) {
        // thou lovedst, thou didst: a past form with -st.
        const std::string past = word.substr(0, word.size() - 2);
        if (past.ends_with("d"))
            if (const auto verb = pastOf(past))
                return OldForm{past, *verb, "old past form used with thou", false};
    }
    // The past reading must come before the plain stem. In "sawest" the stem "saw" is the past of
    // "see", but it is also a verb of its own, which VerbOfStem would return.
    if (word.ends_with("est") && word.size() >= 5) {
        const std::string stem = word.substr(0, word.size() - 3);
        if (const auto verb = pastOf(stem)) // thou knewest
            return OldForm{stem, *verb, "old past form used with thou", false};
        if (const auto verb = VerbOfStem(stem))
            return OldForm{*verb, *verb, "old form used with thou", false};
    }
    return std::nullopt;
}

std::optional<OldForm> EnglishOldForms::FromGcide(const std::string& word, bool participle) const {
    for (const GcideEntry& entry : m_gcide.Entries(word)) {
        if (entry.formOf.empty() || !entry.archaicForm || entry.formOf == word)
            continue; // "Weep, obs. imp. of Weep": an old form that reads as the word of today
        const bool past = entry.formKind.find("imp.") != std::string::npos ||
                          entry.formKind.find("pret.") != std::string::npos;
        const bool pastParticiple = entry.formKind.find("p. p.") != std::string::npos;
        if (!past && !pastParticiple)
            continue;
        // A form that can be past or participle counts as a participle if the verse uses it so or
        // it ends in -en: "holpen", marked "imp. & p. p.", becomes "helped" as a participle.
        const bool asParticiple = pastParticiple && (!past || participle || word.ends_with("en"));
        return OldForm{Past(entry.formOf, asParticiple, word), entry.formOf,
                       asParticiple ? "old past participle" : "old past tense", true};
    }
    return std::nullopt;
}

std::optional<OldForm> EnglishOldForms::Analyse(std::string_view word, VerbUse use) const {
    const std::string form(word);
    if (const auto row = m_table.find(form); row != m_table.end())
        return OldForm{row->second.modern, row->second.lemma, row->second.kind, false};
    const bool known = KnowsWord(form);
    if (!known) {
        if (auto old = FromEnding(form))
            return old;
        if (auto spelling = FromSpelling(form))
            return spelling;
    }
    // An Unknown use does not stop here: a known word that is no common verb still goes on to
    // GCIDE.
    if (known && (use == VerbUse::NotVerb || IsCommonVerb(form)))
        return std::nullopt;
    return FromGcide(form, use == VerbUse::Participle);
}

bool EnglishOldForms::IsCommonVerb(const std::string& word) const {
    // flow, slow: words of today as verbs, whatever old form GCIDE also knows them as.
    int count = 0;
    // The counts of all senses of all the word's verb lemmas are added up, so two senses seen once
    // each are enough.
    for (const std::string& lemma : m_wordNet.BaseForms(word, PartOfSpeech::Verb))
        for (const Synset& sense : m_wordNet.Senses(lemma, PartOfSpeech::Verb))
            count += sense.count;
    return count >= 2;
}

std::optional<OldForm> EnglishOldForms::FromSpelling(const std::string& word) const {
    const auto spelling = m_gcide.SpellingOf(word);
    if (!spelling)
        return std::nullopt;
    const auto& [lemma, modernLemma] = *spelling;
    // The ending that SpellingOf cut off is put back: "handyworks" has the lemma "handywork", so
    // "handiwork" gets its "s" again.
    return OldForm{modernLemma + word.substr(lemma.size()), modernLemma, "old spelling", true};
}

bool EnglishOldForms::LooksOld(std::string_view word) const {
    const std::string form(word);
    if (m_table.contains(form))
        return true;
    // A word of today (hot, brake) is taken for an old form only where its verse tells.
    if (KnowsWord(form))
        return false;
    // The kind of form is not asked for here, so this can hold for a word on which FromGcide finds
    // nothing.
    for (const GcideEntry& entry : m_gcide.Entries(form))
        if (!entry.formOf.empty() && entry.archaicForm && entry.formOf != form)
            return true;
    // An old ending over a verb's stem (not Elisabeth), or another spelling.
    const auto stemIsVerb = [&](size_t ending) {
        // The cut is three letters for -eth and -est but two for -dst, which keeps the d of the
        // past: "lovedst" leaves "loved". BaseForms takes in such inflected stems.
        const std::string stem = form.substr(0, form.size() - ending);
        return VerbOfStem(stem) || !m_wordNet.BaseForms(stem, PartOfSpeech::Verb).empty();
    };
    return (form.size() >= 5 && (form.ends_with("eth") || form.ends_with("est")) &&
            stemIsVerb(3)) ||
           (form.size() >= 5 && form.ends_with("dst") && stemIsVerb(2)) || m_gcide.SpellingOf(form);
}

} // namespace Halvane::Quillory::Content
