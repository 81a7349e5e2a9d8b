/*
 * Finds a short English meaning for a word as its verses use it. Find asks one source after
 * another and returns the first answer: the editors' table, the old forms, WordNet, rules for
 * words written as one, and last GCIDE. Where a dictionary offers several senses, each gets a
 * score from the words beside it in the verses, which hint at the part of speech, and from the
 * stems its text shares with those verses. The best sense is then trimmed into one sentence by
 * MeaningSentence. The weights are tuned against each other, so changing one shifts which sense
 * wins elsewhere.
 */
#include "EnglishMeanings.h"

#include "SourceTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <unordered_set>

namespace Halvane::Quillory::Content {
namespace {

// These lists are matched against a neighbouring word exactly, so their entries must stay in lower
// case. Some words stand in several lists, and then the order of the tests in PartOfSpeechEvidence
// decides.
const std::unordered_set<std::string> k_determiners = {
    "the", "a",    "an",    "his",   "her",   "my", "thy",   "thine", "our", "your", "their",
    "its", "this", "these", "those", "every", "no", "whose", "mine",  "any", "each", "some"};
// "to" is left out because it may just as well open an infinitive; PartOfSpeechEvidence gives it a
// weaker test of its own.
const std::unordered_set<std::string> k_prepositions = {
    "of", "in",    "with", "for",   "from",   "by",    "unto", "upon",  "into",
    "on", "under", "over", "among", "before", "after", "at",   "about", "through"};
// Besides the modals this holds "not", "never" and the forms of do and have, since a verb often
// follows them too.
const std::unordered_set<std::string> k_modals = {
    "shall", "will", "may",  "might", "can",  "could", "would", "should", "must",
    "not",   "let",  "did",  "do",    "does", "doth",  "shalt", "wilt",   "canst",
    "didst", "dost", "hath", "have",  "has",  "had",   "hast",  "hadst",  "never"};
const std::unordered_set<std::string> k_subjects = {"i",  "we",  "they", "ye",    "thou",
                                                    "he", "she", "who",  "which", "you"};
// Words of degree such as "very" and "too" stand here with the forms of be, because an adjective
// is likely after either.
const std::unordered_set<std::string> k_beForms = {"is",   "are",  "was",  "were",  "be",
                                                   "been", "am",   "art",  "being", "very",
                                                   "so",   "more", "most", "too",   "become"};
// Determiners are repeated here because they can open the object of a verb, as in "keep the law".
const std::unordered_set<std::string> k_objects = {"the",   "a",   "an",   "his",  "my",   "thy",
                                                   "their", "our", "your", "him",  "them", "me",
                                                   "us",    "it",  "her",  "thee", "all"};
// UseOf takes a word after one of these for a participle, as in "hath kept".
const std::unordered_set<std::string> k_haveForms = {
    "hath", "have", "has", "had", "hast", "be", "been", "was", "were", "is", "are", "art", "being"};

// Words that tell nothing of a sense.
const std::unordered_set<std::string> k_functionWords = {
    "the",       "and",     "of",         "to",   "a",     "in",   "that", "for",  "is",    "be",
    "with",      "as",      "not",        "his",  "they",  "he",   "she",  "it",   "them",  "him",
    "all",       "shall",   "unto",       "will", "thou",  "thy",  "thee", "ye",   "you",   "your",
    "my",        "me",      "we",         "our",  "us",    "but",  "or",   "by",   "from",  "which",
    "who",       "are",     "was",        "were", "have",  "hath", "has",  "had",  "their", "there",
    "this",      "an",      "on",         "at",   "so",    "upon", "when", "then", "than",  "also",
    "into",      "out",     "up",         "if",   "no",    "one",  "any",  "some", "used",  "use",
    "something", "someone", "especially", "etc",  "being", "make", "made", "give", "her",   "its",
    "can",       "may",     "do",         "did",  "such",  "more"};

// A crude stem for comparing words: enough to tell that love, loved and loveth are one word.
std::string StemOf(std::string word) {
    // Endings are tried in this order and the first that fits is cut, so "ings" must come before
    // "s" and "es" before "s". At least three letters have to remain.
    for (std::string_view ending : {"ings", "ing", "eth", "est", "edst", "ed", "es", "s", "ly"}) {
        if (word.size() > ending.size() + 2 && word.ends_with(ending)) {
            word.resize(word.size() - ending.size());
            break;
        }
    }
    // Cutting to six letters joins longer relatives, and dropping a last e, y or i joins love with
    // lov(ed). "righteous" loses its s, is cut to "righte" and ends as "right", so it also meets
    // the word "right".
    if (word.size() > 6)
        word.resize(6);
    if (word.size() > 3 && (word.back() == 'e' || word.back() == 'y' || word.back() == 'i'))
        word.pop_back();
    return word;
}

// The verses speak of God, of people and how they live, of living things and the sky: a sense
// that does is likelier than one of chemistry or machines ("upright: of moral excellence", not
// "in a vertical position"; a plant that grows, not a factory).
bool IsOfTheVerses(const std::string& stem) {
    // Built once, on the first call. The words go through StemOf because the argument is a stem
    // already: "living" is kept as "liv", which "live" and "lives" give as well.
    static const std::set<std::string> k_stems = [] {
        std::set<std::string> stems;
        for (const char* word :
             {"god",       "deity",     "sin",    "moral",   "holy",     "religious", "spirit",
              "soul",      "righteous", "virtue", "worship", "faith",    "divine",    "heart",
              "christ",    "jesus",     "bible",  "prayer",  "grace",    "heaven",    "sacred",
              "testament", "person",    "people", "human",   "feeling",  "emotion",   "goodness",
              "wicked",    "evil",      "guilt",  "mercy",   "organism", "animal",    "plant",
              "tree",      "living",    "sky"})
            stems.insert(StemOf(word));
        return stems;
    }();
    return k_stems.contains(stem);
}

// Splits text into lower-case words and returns their stems, without function words and words
// under three letters. Being a set, it counts a repeated word once.
std::set<std::string> Stems(std::string_view text) {
    std::set<std::string> stems;
    std::string word;
    // The added space ends the last word, which would otherwise stay in the buffer and be lost.
    for (char c : std::string(text) + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            if (word.size() >= 3 && !k_functionWords.contains(word))
                stems.insert(StemOf(word));
            word.clear();
        }
    }
    return stems;
}

// Collects the stems of the words around this one in all its verses, to be compared with the text
// of each sense.
std::set<std::string> ContextStems(const std::string& word, const std::vector<WordInVerse>& uses) {
    std::set<std::string> stems;
    for (const WordInVerse& use : uses)
        for (size_t i = 0; i < use.words.size(); ++i)
            if (i != use.index)
                for (const std::string& stem : Stems(use.words[i]))
                    stems.insert(stem);
    // A verse may hold the word twice or in a kindred form. Its own stem would then match
    // definitions that merely repeat the word.
    stems.erase(StemOf(word));
    return stems;
}

// Counts the stems the two sets share.
size_t Overlap(const std::set<std::string>& context, const std::set<std::string>& signature) {
    return static_cast<size_t>(std::count_if(context.begin(), context.end(),
                                             [&](const auto& s) { return signature.contains(s); }));
}

// The evidence arrays have four places, so the values of PartOfSpeech must run from 0 to 3.
size_t Index(PartOfSpeech part) {
    return static_cast<size_t>(part);
}

// Changes the first character alone; the cast is needed because toupper is undefined for negative
// char values.
std::string Capitalized(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The second character decides: "The Hebrew prophet" becomes "the Hebrew prophet", while a text
// that opens with two capitals is left as it is. Text of one character is not changed either.
std::string Lowered(std::string text) {
    // A name keeps its capital: "Moses: the Hebrew prophet".
    if (text.size() > 1 && !std::isupper(static_cast<unsigned char>(text[1])))
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Reads the start of the abbreviation, so "v. t." and "v. i." are both verbs. With no match the
// callers differ: FromWordNet skips the entry, FromGcide counts it as an adverb.
std::optional<PartOfSpeech> GcidePart(const std::string& abbreviation) {
    if (abbreviation.starts_with("n."))
        return PartOfSpeech::Noun;
    if (abbreviation.starts_with("v."))
        return PartOfSpeech::Verb;
    if (abbreviation.starts_with("a.") || abbreviation.starts_with("adj."))
        return PartOfSpeech::Adjective;
    if (abbreviation.starts_with("adv."))
        return PartOfSpeech::Adverb;
    return std::nullopt;
}

} // namespace

// Shapes a dictionary definition into one sentence: whole clauses while they stay short, then the
// trims, then "to" before a verb, a full stop and a capital. "keep safe" for a verb becomes "To
// keep safe."
std::string MeaningSentence(const std::string& definition, bool verb) {
    constexpr size_t k_shortEnough = 90;
    constexpr size_t k_longest = 160;
    std::string text;
    for (size_t start = 0; start < definition.size();) {
        size_t end = definition.find("; ", start);
        if (end == std::string::npos)
            end = definition.size();
        const std::string clause = definition.substr(start, end - start);
        // The first clause is taken whatever its length. After one of 40 characters, one of 45
        // still fits (40 + 45 + 2 = 87), but one of 50 would make 92 and ends the text.
        if (!text.empty() && text.size() + clause.size() + 2 > k_shortEnough)
            break;
        text += (text.empty() ? "" : "; ") + clause;
        start = end + 2;
    }
    // A note on usage before the gloss: "(usually followed by `with') generously supplied".
    if (text.starts_with("(") && text.find(')') != std::string::npos &&
        (text.find("usually") < text.find(')') || text.find("followed") < text.find(')') ||
         text.find("used") < text.find(')') || text.find("often") < text.find(')')))
        text = Trim(text.substr(text.find(')') + 1));
    // One clause that runs long ends at its last comma or word that fits.
    if (text.size() > k_longest) {
        // Only a single clause can be this long, since joined ones stop at 90. The end of its
        // first sentence is the preferred cut, then the last comma, then the last space within
        // reach.
        const size_t sentence = text.find(". ");
        const size_t comma = text.rfind(", ", k_longest);
        text.resize(sentence < k_longest         ? sentence
                    : comma != std::string::npos ? comma
                                                 : text.rfind(' ', k_longest));
    }
    // A remark in parentheses that the cut left open: "on someone's part (usually expressed as".
    if (const size_t open = text.rfind('(');
        open != std::string::npos && text.find(')', open) == std::string::npos)
        text = Trim(text.substr(0, open));
    // Glosses that end where their examples were cut off: "...activity; e.g.," "...push :".
    for (std::string_view tail : {" e.g.,", " e.g.", " :", ";", ","}) {
        // Each tail is tried once, in this order, so one cut can uncover the next: "activity;
        // e.g.," loses " e.g.," and then the ";" that was before it.
        if (text.ends_with(tail))
            text = text.substr(0, text.size() - tail.size());
    }
    // The lower-case copy serves the tests alone, so that "To " and "Be " are recognised too and
    // no second "to" is put in front.
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (verb && !lower.starts_with("to ") && !lower.starts_with("(") && !lower.starts_with("be "))
        text = "to " + text;
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?')
        text += '.';
    return Capitalized(text);
}

EnglishMeanings::EnglishMeanings(const WordNet& wordNet, const Gcide& gcide,
                                 const EnglishOldForms& oldForms,
                                 std::map<std::string, std::string> editorsMeanings)
    : m_wordNet(wordNet), m_gcide(gcide), m_oldForms(oldForms),
      m_editorsMeanings(std::move(editorsMeanings)) {}

// Weighs how likely the word is a noun, verb, adjective or adverb, from its neighbours and its
// ending. In a single verse with "his love of", "his" gives noun 2 and adjective 1, and "of" gives
// noun 1 more, so noun leads by 3 to 1.
std::array<double, 4>
EnglishMeanings::PartOfSpeechEvidence(const std::string& word,
                                      const std::vector<WordInVerse>& uses) const {
    // A word that is an adjective more often than a noun (holy; not olive, which is a noun
    // before tree) is one before a noun.
    auto tagged = [&](PartOfSpeech part) {
        // Adds up the counts of all senses of all base forms, so an inflected word is judged by
        // the words it may come from.
        int count = 0;
        for (const std::string& lemma : m_wordNet.BaseForms(word, part))
            for (const Synset& sense : m_wordNet.Senses(lemma, part))
                count += sense.count;
        return count;
    };
    // On a tie, also when both counts are zero, the adjective wins, provided the word has an
    // adjective base form at all.
    const bool adjective = !m_wordNet.BaseForms(word, PartOfSpeech::Adjective).empty() &&
                           tagged(PartOfSpeech::Adjective) >= tagged(PartOfSpeech::Noun);
    std::array<double, 4> evidence{};
    auto add = [&](PartOfSpeech part, double weight) { evidence[Index(part)] += weight; };
    for (const WordInVerse& use : uses) {
        const std::string& before = use.At(-1);
        const std::string& after = use.At(1);
        // The first list that holds the word before decides. "his" is also in k_objects, but is
        // caught here and speaks for a noun.
        if (k_determiners.contains(before)) {
            add(PartOfSpeech::Noun, 2);
            add(PartOfSpeech::Adjective, 1);
        } else if (k_prepositions.contains(before)) {
            add(PartOfSpeech::Noun, 1.5);
        } else if (k_modals.contains(before) || k_subjects.contains(before)) {
            add(PartOfSpeech::Verb, 2);
        } else if (k_objects.contains(before) && use.At(-2) == "let") {
            add(PartOfSpeech::Verb, 2); // let us reason
        } else if (before == "to") {
            add(PartOfSpeech::Verb, 1);
        } else if (k_beForms.contains(before)) {
            // A participle may follow be as well as an adjective ("is blessed"), hence the small
            // share for the verb.
            add(PartOfSpeech::Adjective, 1.5);
            add(PartOfSpeech::Verb, 0.5);
        }
        // The word after is weighed separately and adds to what the word before gave. In "his holy
        // name" the noun has 2 and the adjective 1 from "his"; "name" adds 2 to the adjective,
        // which then leads.
        if (after == "of")
            add(PartOfSpeech::Noun, 1);
        else if (adjective && !k_functionWords.contains(after) && !k_objects.contains(after) &&
                 !k_prepositions.contains(after) &&
                 !m_wordNet.BaseForms(after, PartOfSpeech::Noun).empty())
            add(PartOfSpeech::Adjective, 2); // hoar hairs, his holy name
        else if (k_objects.contains(after) && !k_determiners.contains(before))
            add(PartOfSpeech::Verb, 1);
    }
    // The ending counts once, however many verses there are, and is divided below with the rest.
    if (word.ends_with("ly"))
        add(PartOfSpeech::Adverb, 2);
    if (word.ends_with("ed") || word.ends_with("eth") || word.ends_with("ing"))
        add(PartOfSpeech::Verb, 1);
    // The evidence of one verse counts as much as that of many: a word used in many verses
    // should not drown its own frequency.
    const double n = std::max<double>(1, static_cast<double>(uses.size()));
    // Four verses that each give a noun 2 make 8 / 2 = 4, twice the weight of one verse rather
    // than four times. The max above covers a word without verses.
    for (double& weight : evidence)
        weight /= std::sqrt(n);
    return evidence;
}

// Asks for the exact spelling without going through BaseForms. Find needs this for compounds it
// has put together itself.
bool EnglishMeanings::KnowsWordItself(const std::string& word) const {
    return std::any_of(k_partsOfSpeech.begin(), k_partsOfSpeech.end(),
                       [&](PartOfSpeech part) { return m_wordNet.Has(word, part); });
}

// Tells the analysis of old forms how the verses use the word, since one spelling can be a verb
// form in one place and a noun in another.
VerbUse EnglishMeanings::UseOf(const std::string& word,
                               const std::vector<WordInVerse>& uses) const {
    const auto evidence = PartOfSpeechEvidence(word, uses);
    bool afterHaveOrBe = false;
    for (const WordInVerse& use : uses)
        afterHaveOrBe = afterHaveOrBe || k_haveForms.contains(use.At(-1));
    // One verse with such a word before is enough, and it outranks the weights below.
    if (afterHaveOrBe)
        return VerbUse::Participle;
    const double verb = evidence[Index(PartOfSpeech::Verb)];
    // The adverb is left out of the comparison. Equal weights, as for a word with no hints at all,
    // end as Unknown.
    const double other =
        std::max({evidence[Index(PartOfSpeech::Noun)], evidence[Index(PartOfSpeech::Adjective)]});
    if (verb > other)
        return VerbUse::Verb;
    return other > verb ? VerbUse::NotVerb : VerbUse::Unknown;
}

// Scores each sense of each base form in each part of speech, or in one part if "only" is set, and
// keeps the best. The result is empty when WordNet has no sense to offer.
std::optional<EnglishMeanings::Choice>
EnglishMeanings::FromWordNet(const std::string& word, const std::vector<WordInVerse>& uses,
                             std::optional<PartOfSpeech> only) const {
    const auto evidence = PartOfSpeechEvidence(word, uses);
    const auto context = ContextStems(word, uses);
    std::optional<Choice> best;
    for (PartOfSpeech part : k_partsOfSpeech) {
        if (only && part != *only)
            continue;
        // One use marked as a name is enough to treat the word as a name.
        const bool name =
            std::any_of(uses.begin(), uses.end(), [](const WordInVerse& use) { return use.name; });
        for (const std::string& lemma : m_wordNet.BaseForms(word, part)) {
            // A name is no inflection: Peter is not more pet (but Armies are armies).
            if (name && lemma != word && m_wordNet.Has(word, PartOfSpeech::Noun))
                continue;
            const std::vector<Synset> senses = m_wordNet.Senses(lemma, part);
            // The senses of the 1913 dictionary, the first weighing most: the King James
            // Version's English is closer to them than the tagged text of today.
            std::vector<std::pair<std::set<std::string>, double>> olderSenses;
            for (const GcideEntry& entry : m_gcide.Entries(lemma)) {
                if (GcidePart(entry.partOfSpeech) != part)
                    continue;
                // Four senses are enough; they weigh 1, 1/2, 1/3 and 1/4.
                for (size_t rank = 0; rank < entry.senses.size() && rank < 4; ++rank)
                    olderSenses.emplace_back(Stems(entry.senses[rank].text),
                                             1.0 / static_cast<double>(rank + 1));
            }
            // How often the lemma is tagged in this part of speech, over all its senses: a common
            // noun should beat a rare verb of the same spelling.
            int total = 0;
            for (const Synset& sense : senses)
                total += sense.count;
            for (size_t rank = 0; rank < senses.size(); ++rank) {
                const Synset& sense = senses[rank];
                // A definition alone is short and seldom shares a word with the verse, so the
                // synonyms, the examples and the next broader terms are added to it.
                std::set<std::string> signature = Stems(sense.definition);
                for (const std::string& text : sense.words)
                    signature.merge(Stems(text));
                for (const std::string& example : sense.examples)
                    signature.merge(Stems(example));
                for (long hypernym : sense.hypernyms) {
                    const Synset broader = m_wordNet.Read(hypernym, part);
                    signature.merge(Stems(broader.definition));
                    for (const std::string& text : broader.words)
                        signature.merge(Stems(text));
                }
                // ContextStems removed the stem of the word, which can differ from that of its
                // lemma, as with kept and keep.
                signature.erase(StemOf(lemma));
                double agreement = 0;
                // The best single older sense counts, not their sum, and at most two shared stems:
                // three shared with the second sense give 1/2 * 2 = 1, as much as one shared with
                // the first.
                for (const auto& [older, weight] : olderSenses)
                    agreement = std::max(agreement, weight * static_cast<double>(std::min<size_t>(
                                                                 Overlap(older, signature), 2)));
                // The definition alone is tested here, because broader terms such as "person" or
                // "organism" would let in far more senses.
                const std::set<std::string> own = Stems(sense.definition);
                const bool ofTheVerses = std::any_of(own.begin(), own.end(), IsOfTheVerses);
                // The logarithms keep large counts from drowning the verse. With noun evidence 2
                // and no counts, a first sense scores 3.2 + 0.5 = 3.7; a second sense sharing one
                // stem with the verse scores 3.2 - 0.15 + 1.2 = 4.25 and wins.
                const double score = 1.6 * evidence[Index(part)] + 0.6 * std::log1p(total) +
                                     1.2 * agreement + (ofTheVerses ? 1.2 : 0.0) +
                                     0.5 * std::log1p(sense.count) + (rank == 0 ? 0.5 : 0.0) -
                                     0.15 * static_cast<double>(rank) +
                                     1.2 * static_cast<double>(Overlap(context, signature)) -
                                     (lemma == word ? 0.0 : 0.3);
                // On equal scores the earlier candidate stays, so the order of parts, lemmas and
                // senses breaks ties.
                if (!best || score > best->score)
                    best = Choice{lemma, part, sense.definition, score};
            }
        }
    }
    return best;
}

// Chooses among the senses of GCIDE much as FromWordNet does, but with no counts to go by:
// evidence, rank and shared stems decide.
std::optional<EnglishMeanings::Choice>
EnglishMeanings::FromGcide(const std::string& word, const std::vector<WordInVerse>& uses) const {
    const auto evidence = PartOfSpeechEvidence(word, uses);
    const auto context = ContextStems(word, uses);
    std::optional<Choice> best;
    // The word as a headword, or its lemma by the regular endings (groanings: groaning).
    std::vector<std::string> lemmas = {word};
    // Every ending that fits adds a candidate: "abased" gives "abas" and then "abase". A wrong one
    // does no harm as long as the dictionary has no entry for it.
    for (std::string_view ending : {"s", "es", "ed", "d"})
        if (word.size() > ending.size() + 3 && word.ends_with(ending))
            lemmas.push_back(word.substr(0, word.size() - ending.size()));
    for (const std::string& lemma : lemmas) {
        // The word itself comes first, and a shortened form is looked up only while nothing has
        // been found.
        if (best)
            break;
        for (const GcideEntry& entry : m_gcide.Entries(lemma)) {
            // An entry with another part of speech, or none, can still win. As an adverb it gets
            // no evidence unless the word ends in "ly", and its gloss gets no "to".
            const auto part = GcidePart(entry.partOfSpeech).value_or(PartOfSpeech::Adverb);
            // A word whose entries all have formOf set gets nothing here and goes on to the next
            // lemma.
            if (!entry.formOf.empty())
                continue;
            for (size_t rank = 0; rank < entry.senses.size(); ++rank) {
                const GcideSense& sense = entry.senses[rank];
                // The first sense leads the second by 1.2, just what one shared stem is worth, so
                // a later sense needs more than one to pass it clearly.
                const double score = evidence[Index(part)] + (rank == 0 ? 1.0 : 0.0) -
                                     0.2 * static_cast<double>(rank) +
                                     1.2 * static_cast<double>(Overlap(context, Stems(sense.text)));
                if (!best || score > best->score)
                    best = Choice{lemma, part, sense.text, score};
            }
        }
    }
    return best;
}

std::string EnglishMeanings::Gloss(const Choice& choice) {
    return MeaningSentence(choice.definition, choice.partOfSpeech == PartOfSpeech::Verb);
}

// When the sense belongs to another form, that form is named first, so the reader sees what is
// being explained: "highminded" gives "High-minded: " and then the gloss.
std::string EnglishMeanings::Sentence(const std::string& word, const Choice& choice) {
    const std::string gloss = Gloss(choice);
    return choice.lemma == word ? gloss : Capitalized(choice.lemma) + ": " + Lowered(gloss);
}

std::optional<WordMeaning> EnglishMeanings::Find(const std::string& word,
                                                 const std::vector<WordInVerse>& uses) const {
    // The editors' text is returned as written, without the trimming of MeaningSentence, and
    // outranks every dictionary.
    if (const auto editors = m_editorsMeanings.find(word); editors != m_editorsMeanings.end())
        return WordMeaning{"", editors->second, MeaningSource::Editors};
    // Old forms come before WordNet, whose base forms might otherwise explain an old verb form as
    // some unrelated modern word.
    if (const auto old = m_oldForms.Analyse(word, UseOf(word, uses))) {
        std::string text = Capitalized(old->modern) + ": " + old->kind + " of " + old->lemma + ".";
        // An old spelling may hide a word that readers know little better (rearward): its
        // meaning follows.
        if (old->kind == "old spelling") {
            // The comparison relies on the exact text EnglishOldForms puts in kind. If that
            // changed, the general sentence above would be used instead.
            const auto sense = FromWordNet(old->modern, uses);
            text = Capitalized(old->modern) + ", in the old spelling" +
                   (sense ? ": " + Lowered(Gloss(*sense)) : ".");
        }
        // This is the one return that fills the first field, with the modern form; the others
        // leave it empty.
        return WordMeaning{old->modern, text,
                           old->fromGcide ? MeaningSource::Gcide : MeaningSource::Rules};
    }
    if (const auto choice = FromWordNet(word, uses))
        return WordMeaning{"", Sentence(word, *choice), MeaningSource::WordNet};
    // Two words written as one: highminded (high-minded), bondservant (bond servant);
    // sixtyfold.
    if (word.ends_with("fold") &&
        m_wordNet.Has(word.substr(0, word.size() - 4), PartOfSpeech::Adjective))
        return WordMeaning{
            "", Capitalized(word.substr(0, word.size() - 4)) + " times as much or as many.",
            MeaningSource::Rules};
    // Both halves keep at least three letters, so words under six are not split. "highminded" is
    // tried as "hig-hminded" and "hig hminded" before "high-minded" is found.
    for (size_t split = 3; split + 3 <= word.size(); ++split) {
        for (const char* joint : {"-", " "}) {
            const std::string compound = word.substr(0, split) + joint + word.substr(split);
            // The compound must be listed as spelled; going straight to FromWordNet could accept
            // it through a guessed base form.
            if (const auto choice =
                    KnowsWordItself(compound) ? FromWordNet(compound, uses) : std::nullopt)
                return WordMeaning{"", Sentence(word, *choice), MeaningSource::WordNet};
        }
    }
    // GCIDE knows few names, and those as words of slang or trade (Balaam, Shadrach): a name it
    // would explain wrongly is left to the editors' table.
    const bool name =
        std::any_of(uses.begin(), uses.end(), [](const WordInVerse& use) { return use.name; });
    const auto choice = name ? std::nullopt : FromGcide(word, uses);
    if (!choice)
        return std::nullopt;
    // "See Fullness.", "Same as Cumin.": GCIDE sends the reader to another spelling or a kindred
    // word.
    for (const std::string_view reference : {"See ", "Same as "}) {
        // The trailing space in each phrase keeps definitions that open with a word like "Seeing"
        // out of this branch.
        if (!choice->definition.starts_with(reference))
            continue;
        std::string other = choice->definition.substr(reference.size());
        std::transform(other.begin(), other.end(), other.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto sense = FromWordNet(other, uses);
        // A bare "See ..." would explain nothing, so without a sense for the other word there is
        // no meaning at all.
        if (!sense)
            return std::nullopt;
        // The gloss is WordNet's, but the source stays Gcide because that dictionary supplied the
        // link between the two words.
        return WordMeaning{"", Capitalized(other) + ": " + Lowered(Gloss(*sense)),
                           MeaningSource::Gcide};
    }
    return WordMeaning{"", Sentence(word, *choice), MeaningSource::Gcide};
}

} // namespace Halvane::Quillory::Content
