#include "SpanishOldForms.h"

#include "Utf8.h"

#include <algorithm>
#include <array>

namespace Halvane::Quillory::Content {
namespace {

char32_t WithoutAccent(char32_t c) {
    switch (c) {
    case U'á':
        return U'a';
    case U'é':
        return U'e';
    case U'í':
        return U'i';
    case U'ó':
        return U'o';
    case U'ú':
        return U'u';
    default:
        return c;
    }
}

std::u32string WithoutAccents(std::u32string word) {
    std::transform(word.begin(), word.end(), word.begin(), WithoutAccent);
    return word;
}

bool IsAccented(char32_t c) {
    return WithoutAccent(c) != c;
}

bool IsVowel(char32_t c) {
    const char32_t plain = WithoutAccent(c);
    return plain == U'a' || plain == U'e' || plain == U'i' || plain == U'o' || plain == U'u' ||
           c == U'ü';
}

bool IsStrongVowel(char32_t c) {
    return c == U'a' || c == U'e' || c == U'o' || IsAccented(c);
}

// The syllable nucleus that each letter belongs to (-1: a consonant): i and u without an accent
// join the vowels beside them; two strong vowels stand apart.
std::vector<int> Nuclei(const std::u32string& word, int& count) {
    std::vector<int> nucleus(word.size(), -1);
    count = 0;
    for (size_t i = 0; i < word.size(); ++i) {
        if (!IsVowel(word[i]))
            continue;
        const bool continues = i > 0 && IsVowel(word[i - 1]) &&
                               !(IsStrongVowel(word[i]) && IsStrongVowel(word[i - 1]));
        if (!continues)
            ++count;
        nucleus[i] = count - 1;
    }
    return nucleus;
}

// The verb as it stands alone, from its form before a pronoun: the accent that only the pronoun
// called for goes (alégra-se → alegra), one that the form needs alone stays (acordé-me).
std::u32string Alone(const std::u32string& form) {
    const auto accent = std::find_if(form.begin(), form.end(), IsAccented);
    if (accent == form.end())
        return form;
    const std::u32string plain = WithoutAccents(form);
    int count = 0;
    const std::vector<int> nuclei = Nuclei(plain, count);
    const char32_t last = plain.back();
    const bool stressLast = !IsVowel(last) && last != U'n' && last != U's';
    const int natural = stressLast || count < 2 ? count - 1 : count - 2;
    return nuclei[static_cast<size_t>(accent - form.begin())] == natural ? plain : form;
}

std::string Capitalized(const std::string& text) {
    std::u32string letters = Utf8::Decode(text);
    if (!letters.empty())
        letters[0] = Utf8::ToUpper(letters[0]);
    return Utf8::Encode(letters);
}

// Present subjunctive stems that no rule gives: the verb (or its ending, for the verbs made of
// it: obtener, contradecir, producir) and the stem.
struct IrregularStem {
    std::string_view verb, stem;
    bool asEnding;
};
constexpr std::array<IrregularStem, 21> k_irregularStems = {{
    {"ser", "se", false},    {"ir", "vay", false},        {"haber", "hay", false},
    {"saber", "sep", false}, {"caber", "quep", false},    {"ver", "ve", false},
    {"tener", "teng", true}, {"venir", "veng", true},     {"poner", "pong", true},
    {"salir", "salg", true}, {"valer", "valg", true},     {"hacer", "hag", true},
    {"decir", "dig", true},  {"traer", "traig", true},    {"caer", "caig", true},
    {"oír", "oig", true},    {"ducir", "duzc", true},     {"conocer", "conozc", true},
    {"nacer", "nazc", true}, {"parecer", "parezc", true}, {"crecer", "crezc", true},
}};

constexpr std::array<std::string_view, 6> k_arEndings = {"e", "es", "e", "emos", "éis", "en"};
constexpr std::array<std::string_view, 6> k_erEndings = {"a", "as", "a", "amos", "áis", "an"};

// The stem with the last e or o (or u, i) changed as stem-changing verbs change it.
std::vector<std::string> StemChanges(const std::string& stem) {
    std::vector<std::string> stems = {stem};
    const std::u32string letters = Utf8::Decode(stem);
    auto change = [&](char32_t from, std::u32string_view to) {
        const size_t at = letters.find_last_of(from);
        if (at == std::u32string::npos)
            return;
        // Only the last vowel of the stem changes.
        for (size_t i = at + 1; i < letters.size(); ++i)
            if (IsVowel(letters[i]))
                return;
        std::u32string changed = letters;
        changed.replace(at, 1, to);
        stems.push_back(Utf8::Encode(changed));
    };
    change(U'e', U"ie");
    change(U'o', U"ue");
    change(U'e', U"i");
    change(U'o', U"u");
    change(U'u', U"ue");
    change(U'i', U"ie");
    return stems;
}

// The consonant before the ending as the spelling keeps its sound: busc-ar → busqu-e.
std::string Spelled(std::string stem, bool arVerb) {
    auto replaceEnd = [&](std::string_view from, std::string_view to) {
        if (!stem.ends_with(from))
            return false;
        stem.replace(stem.size() - from.size(), from.size(), to);
        return true;
    };
    if (arVerb) {
        replaceEnd("gu", "gü") || replaceEnd("c", "qu") || replaceEnd("g", "gu") ||
            replaceEnd("z", "c");
    } else {
        replaceEnd("gu", "g") || replaceEnd("g", "j") || replaceEnd("c", "z") ||
            replaceEnd("u", "uy");
    }
    return stem;
}

// ending, person: the future subjunctive's endings after the preterite's stem.
constexpr std::pair<std::string_view, int> k_futureEndings[] = {
    {"remos", 3}, {"reis", 4}, {"res", 1}, {"ren", 5}, {"re", 2}};

// The preterite stems that the dictionary's rules do not give (it lists andar as regular), by
// the infinitive's ending: anduvie-ron, andar; obtuvie-ron, obtener.
constexpr std::pair<std::string_view, std::string_view> k_strongPreterites[] = {
    {"anduvie", "andar"}, {"estuvie", "estar"}, {"tuvie", "tener"}, {"hubie", "haber"},
    {"pudie", "poder"},   {"pusie", "poner"},   {"supie", "saber"}, {"quisie", "querer"},
    {"hicie", "hacer"},   {"vinie", "venir"},   {"dije", "decir"},  {"traje", "traer"},
    {"duje", "ducir"},    {"cupie", "caber"},   {"fue", "ser"},     {"die", "dar"},
    {"vie", "ver"}};

constexpr std::string_view k_pronouns[] = {"les", "los", "las", "nos", "me", "te",
                                           "se",  "os",  "le",  "lo",  "la"};

// The preterite's stem and the person of a word with a future subjunctive's ending: pidie and
// 4 for pidiereis, ama and 3 for amáremos (the first person plural stresses the stem's last
// vowel, which tells it from the future amaremos).
std::optional<std::pair<std::string, int>> FutureShape(const std::string& word) {
    for (const auto& [ending, person] : k_futureEndings) {
        if (!word.ends_with(ending))
            continue;
        std::u32string stem = Utf8::Decode(word.substr(0, word.size() - ending.size()));
        if (stem.size() < 2 || (ending == "remos") != IsAccented(stem.back()))
            return std::nullopt;
        stem.back() = WithoutAccent(stem.back());
        if (stem.back() != U'a' && stem.back() != U'e')
            return std::nullopt;
        return std::pair(Utf8::Encode(stem), person);
    }
    return std::nullopt;
}

} // namespace

SpanishOldForms::SpanishOldForms() : SpanishOldForms(SpanishVerbs()) {}

SpanishOldForms::SpanishOldForms(SpanishVerbs verbs) : m_verbs(std::move(verbs)) {}

std::optional<std::string> SpanishOldForms::PresentSubjunctive(const std::string& infinitive,
                                                               int person) const {
    const auto p = static_cast<size_t>(person);
    if (infinitive == "dar")
        return std::string(
            std::array<std::string_view, 6>{"dé", "des", "dé", "demos", "deis", "den"}[p]);
    if (infinitive == "estar")
        return "est" +
               std::string(std::array<std::string_view, 6>{"é", "és", "é", "emos", "éis", "én"}[p]);
    const bool arVerb = infinitive.ends_with("ar");
    const auto& endings = arVerb ? k_arEndings : k_erEndings;
    for (const IrregularStem& irregular : k_irregularStems) {
        if (irregular.asEnding ? !infinitive.ends_with(irregular.verb)
                               : infinitive != irregular.verb)
            continue;
        const std::string form = infinitive.substr(0, infinitive.size() - irregular.verb.size()) +
                                 std::string(irregular.stem) + std::string(endings[p]);
        if (!irregular.asEnding || m_verbs.IsFormOf(form, infinitive))
            return form;
    }
    const std::u32string letters = Utf8::Decode(infinitive);
    const std::string stem = Utf8::Encode(letters.substr(0, letters.size() - 2));
    for (const std::string& changed : StemChanges(stem)) {
        const std::string form = Spelled(changed, arVerb) + std::string(endings[p]);
        if (m_verbs.IsFormOf(form, infinitive))
            return form;
    }
    // A verb the dictionary does not list as one: the regular form.
    if (!m_verbs.IsFormOf(infinitive, infinitive))
        return Spelled(stem, arVerb) + std::string(endings[p]);
    return std::nullopt;
}

std::vector<std::string> SpanishOldForms::VerbsOfPreterite(const std::string& stem) const {
    std::vector<std::string> verbs = m_verbs.InfinitivesOf(stem + "ron");
    for (const auto& [strong, ending] : k_strongPreterites) {
        if (!verbs.empty())
            break;
        const std::string verb = stem.substr(0, stem.size() - strong.size()) + std::string(ending);
        // The verb itself is taken on the table's word (the dictionary lists andar as a noun
        // only); one made of it with a prefix must be in the dictionary.
        if (stem.ends_with(strong) && (stem == strong || m_verbs.IsFormOf(verb, verb)))
            verbs.push_back(verb);
    }
    return verbs;
}

std::optional<SpanishOldForm> SpanishOldForms::FutureSubjunctive(const std::string& word,
                                                                 bool goesTo) const {
    const auto shape = FutureShape(word);
    if (!shape)
        return std::nullopt;
    const std::vector<std::string> verbs = VerbsOfPreterite(shape->first);
    if (verbs.empty())
        return std::nullopt;
    std::string verb = verbs.front();
    if (std::find(verbs.begin(), verbs.end(), "ser") != verbs.end())
        verb = goesTo ? "ir" : "ser"; // fue-ron: ser, or ir where "a" follows
    const auto modern = PresentSubjunctive(verb, shape->second);
    if (!modern)
        return std::nullopt;
    return SpanishOldForm{*modern, verb, "antiguo futuro de subjuntivo"};
}

std::optional<SpanishOldForm> SpanishOldForms::PronounAfterVerb(const std::string& word) const {
    // The stress that a pronoun after the verb leaves in place is written (acordé-me, alégra-se);
    // a word without an accent is no such form (ayudaste, gustase), nor a word of another kind
    // (apóstoles).
    const std::u32string letters = Utf8::Decode(word);
    if (std::none_of(letters.begin(), letters.end(), IsAccented) || m_verbs.IsOtherWord(word))
        return std::nullopt;
    // The pronouns at the end, the nearest to the verb first: traía-se-la.
    std::vector<std::string> pronouns;
    std::string rest = word;
    for (int taken = 0; taken < 2; ++taken) {
        const auto pronoun =
            std::find_if(std::begin(k_pronouns), std::end(k_pronouns), [&](std::string_view p) {
                return rest.size() > p.size() + 2 && rest.ends_with(p);
            });
        if (pronoun == std::end(k_pronouns))
            break;
        pronouns.insert(pronouns.begin(), std::string(*pronoun));
        rest.resize(rest.size() - pronoun->size());
        const std::string verb = Utf8::Encode(Alone(Utf8::Decode(rest)));
        const std::vector<std::string> verbs = m_verbs.InfinitivesOf(verb);
        if (verbs.empty())
            continue;
        const std::string& infinitive = verbs.front();
        // After an infinitive, a gerund, an imperative or a present subjunctive the pronoun
        // stands there today too.
        // plantádo-la: a participle with its pronoun, which no modern order gives.
        if (verb == infinitive || verb.ends_with("ndo") || verb.ends_with("d") ||
            verb.ends_with("ado") || verb.ends_with("ido"))
            return std::nullopt;
        const std::string plain = Utf8::Encode(WithoutAccents(Utf8::Decode(verb)));
        // arrepentí-os: the imperative arrepentid with its d dropped before os.
        if (pronouns.front() == "os" && m_verbs.IsFormOf(plain + "d", infinitive))
            return std::nullopt;
        const bool reflexive = pronouns.front() == "se";
        if (!reflexive && (verb.ends_with("a") || verb.ends_with("e")))
            return std::nullopt; // alába-me, ayúda-nos: an imperative
        // alégre-se, amémo-nos: a present subjunctive (the endings of the other conjugation),
        // not the imperfect's -ía.
        const bool arVerb = infinitive.ends_with("ar");
        const std::string endings = arVerb ? "e" : "a";
        for (std::string_view ending : {"", "s", "n", "mos", "mo"}) {
            if (verb.ends_with(endings + std::string(ending)) &&
                !verb.ends_with("ía" + std::string(ending)))
                return std::nullopt;
        }
        std::string modern;
        for (const std::string& pronoun : pronouns)
            modern += pronoun + " ";
        return SpanishOldForm{modern + verb, infinitive,
                              "forma antigua, con el pronombre detrás del verbo"};
    }
    return std::nullopt;
}

std::optional<SpanishOldForm> SpanishOldForms::Analyse(const std::string& word, bool goesTo) const {
    if (auto future = FutureSubjunctive(word, goesTo))
        return future;
    return PronounAfterVerb(word);
}

std::optional<WordMeaning> SpanishOldForms::Meaning(const std::string& word,
                                                    const std::vector<WordInVerse>& uses) const {
    const bool goesTo = std::any_of(uses.begin(), uses.end(), [](const WordInVerse& use) {
        return use.At(1) == "a" || use.At(1) == "al";
    });
    const auto old = Analyse(word, goesTo);
    if (!old)
        return std::nullopt;
    return WordMeaning{
        old->modern, Capitalized(old->modern) + ", de " + old->infinitive + " (" + old->kind + ").",
        MeaningSource::Rules};
}

bool SpanishOldForms::LooksOld(const std::string& word) const {
    const auto shape = FutureShape(word);
    return (shape && !VerbsOfPreterite(shape->first).empty()) || PronounAfterVerb(word);
}

} // namespace Halvane::Quillory::Content
