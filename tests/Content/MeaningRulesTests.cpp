// The rules that give an answer its meaning, on the dictionaries the content build reads
// (Debian's wordnet-base, dict-gcide and hunspell-es).
#include "EnglishMeanings.h"
#include "Gcide.h"
#include "SpanishOldForms.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Halvane::Quillory::Content;

namespace {

// Checks the meaning rules against real dictionaries, held here in one constant instance that the
// tests share. Tables of words go through the English and Spanish analysers, which name the modern
// form and the base verb, and through the meaning search, which also weighs the verse a word
// stands in. Members are constructed from top to bottom and the English rules take the
// dictionaries above them, so their order must stay.
struct Dictionaries {
    WordNet wordNet;
    Gcide gcide;
    // Each extra entry gives the old form, modern form, lemma and kind, as the spake row of the
    // first test shows. Holpen and brake are not listed, yet the tests expect them to be
    // recognised too.
    EnglishOldForms oldForms{
        wordNet,
        gcide,
        {{"shew", "show", "show", "old spelling"}, {"spake", "spoke", "speak", "old past tense"}}};
    // The last argument supplies a meaning of its own for achor, which the verse test expects back
    // word for word.
    EnglishMeanings english{wordNet, gcide, oldForms, {{"achor", "A valley near Jericho."}}};
    SpanishOldForms spanish;
};

// Read once for the whole suite: they take a second or two.
const Dictionaries& Shared() {
    // The first call builds the dictionaries, so a run that filters out these tests doesn't read
    // them. Later calls return the same object, const so that one test can't change it for
    // another.
    static const auto dictionaries = std::make_unique<Dictionaries>();
    return *dictionaries;
}

// The search takes a list of verses; this makes a list of one.
std::vector<WordInVerse> In(const std::string& verse, const std::string& word) {
    return {WordInVerse::Of(verse, word)};
}

} // namespace

TEST(MeaningRulesTest, EnglishOldFormsNameTheirModernFormAndLemma) {
    const std::tuple<const char*, VerbUse, const char*, const char*, const char*> cases[] = {
        {"holpen", VerbUse::Participle, "helped", "help", "old past participle"},
        {"loveth", VerbUse::Unknown, "loves", "love", "old third-person form"},
        {"setteth", VerbUse::Unknown, "sets", "set", "old third-person form"},
        {"carrieth", VerbUse::Unknown, "carries", "carry", "old third-person form"},
        {"hopeth", VerbUse::Unknown, "hopes", "hope", "old third-person form"},
        {"goeth", VerbUse::Unknown, "goes", "go", "old third-person form"},
        {"sheweth", VerbUse::Unknown, "shows", "show", "old third-person form"},
        {"knowest", VerbUse::Unknown, "know", "know", "old form used with thou"},
        {"knewest", VerbUse::Unknown, "knew", "know", "old past form used with thou"},
        {"lovedst", VerbUse::Unknown, "loved", "love", "old past form used with thou"},
        {"spake", VerbUse::Verb, "spoke", "speak", "old past tense"},
        {"brake", VerbUse::Verb, "broke", "break", "old past tense"},
    };
    for (const auto& [word, use, modern, lemma, kind] : cases) {
        const auto old = Shared().oldForms.Analyse(word, use);
        // The result is dereferenced below, so an empty one must end the test here; the rows after
        // it are then not tried.
        ASSERT_TRUE(old) << word;
        EXPECT_EQ(old->modern, modern) << word;
        EXPECT_EQ(old->lemma, lemma) << word;
        EXPECT_EQ(old->kind, kind) << word;
        // brake is a word of today too: only its verse tells.
        EXPECT_EQ(Shared().oldForms.LooksOld(word), std::string(word) != "brake") << word;
    }
    // Words of today that end like old forms, and a word of today used as a noun.
    for (const char* word : {"forest", "honest", "breath", "greatest", "earth", "buckler"}) {
        // Forest, honest and greatest end like knowest, and breath and earth end in th like
        // loveth, so an ending alone must not be enough. No use is passed here, which leaves it at
        // the default.
        EXPECT_FALSE(Shared().oldForms.Analyse(word)) << word;
        EXPECT_FALSE(Shared().oldForms.LooksOld(word)) << word;
    }
    // The table above expects broke for the same word used as a verb, so the use passed in decides
    // the answer.
    EXPECT_FALSE(Shared().oldForms.Analyse("brake", VerbUse::NotVerb));
}

TEST(MeaningRulesTest, EnglishMeaningsFitTheVerse) {
    // word, verse, words the meaning holds, the source
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"holpen", "They that be with thee have holpen the children of Lot.",
         "Helped: old past participle of help.", true},
        {"buckler", "He is a buckler to all those that trust in him.", "rmor carried on the arm",
         false},
        {"endued", "Until ye be endued with power from on high.", "Endue: to give qualities",
         false},
        {"hoar", "Even to hoar hairs will I carry you.", "grey or white hair", false},
        {"bear", "Thou shalt not bear false witness against thy neighbour.", "To ", false},
        {"light", "The LORD is my light and my salvation.", "", false},
        {"sheep", "The good shepherd giveth his life for the sheep.", "ruminant", false},
        {"achor", "The valley of Achor for a door of hope.", "A valley near Jericho.", false},
        {"spake", "And God spake all these words.", "Spoke: old past tense of speak.", false},
    };
    // Each row looks for a fragment, not the whole text: "rmor" matches Armor and armor alike, and
    // "To " asks for bear explained as a verb. Only holpen is expected to come from Gcide.
    for (const auto& [word, verse, expected, fromGcide] : cases) {
        const auto meaning = Shared().english.Find(word, In(verse, word));
        ASSERT_TRUE(meaning) << word;
        EXPECT_NE(meaning->text.find(expected), std::string::npos) << word << ": " << meaning->text;
        EXPECT_EQ(meaning->source == MeaningSource::Gcide, fromGcide)
            << word << ": " << meaning->text;
        EXPECT_TRUE(meaning->text.ends_with(".")) << meaning->text;
        // size counts bytes, so an accented letter in UTF-8 uses up more than one of the 200.
        EXPECT_LE(meaning->text.size(), 200u) << meaning->text;
    }
    // A light to see by, not a weight.
    const auto light = Shared().english.Find("light", In("Thy word is a lamp unto my feet, and a "
                                                         "light unto my path.",
                                                         "light"));
    ASSERT_TRUE(light);
    EXPECT_EQ(light->text.find("weight"), std::string::npos) << light->text;
}

// Bear appears in two verses with different expected results, verb after "shalt not" and noun
// after "the", so the word alone can't settle it.
TEST(MeaningRulesTest, NeighboursTellThePartOfSpeech) {
    const std::tuple<const char*, const char*, PartOfSpeech> cases[] = {
        {"Thou shalt not bear false witness.", "bear", PartOfSpeech::Verb},
        {"The bear and the lion.", "bear", PartOfSpeech::Noun},
        {"Even to hoar hairs will I carry you.", "hoar", PartOfSpeech::Adjective},
        {"He is righteous.", "righteous", PartOfSpeech::Adjective},
        {"Give thanks to his holy name.", "holy", PartOfSpeech::Adjective},
        {"Seek the LORD and his strength.", "strength", PartOfSpeech::Noun},
        {"They rejoiced greatly.", "greatly", PartOfSpeech::Adverb},
    };
    for (const auto& [verse, word, expected] : cases) {
        const auto evidence = Shared().english.PartOfSpeechEvidence(word, In(verse, word));
        // The position of the highest score is read as the enum value, so the scores must stand in
        // the order of PartOfSpeech. On a tie max_element returns the first, which favours the
        // lower value.
        const auto best = std::max_element(evidence.begin(), evidence.end()) - evidence.begin();
        EXPECT_EQ(static_cast<PartOfSpeech>(best), expected) << verse;
    }
}

TEST(MeaningRulesTest, SpanishFutureSubjunctivesNameThePresentSubjunctiveAndInfinitive) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pidiereis", "pidáis", "pedir"},
        {"anduvieres", "andes", "andar"},
        {"oyere", "oiga", "oír"},
        {"creyeren", "crean", "creer"},
        {"durmieres", "duermas", "dormir"},
        {"arrepintiere", "arrepienta", "arrepentir"},
        {"despertares", "despiertes", "despertar"},
        {"pecare", "peque", "pecar"},
        {"cayereis", "caigáis", "caer"},
        {"fuere", "sea", "ser"},
        {"hiciéremos", "hagamos", "hacer"},
        {"amáremos", "amemos", "amar"},
        {"tuvieren", "tengan", "tener"},
        {"quisiere", "quiera", "querer"},
    };
    // The person must survive the change of tense: pidiereis becomes pidáis, both second person
    // plural, and creyeren becomes crean, both third person plural. The stem may change as well,
    // as in durmieres to duermas.
    for (const auto& [word, modern, infinitive] : cases) {
        const auto old = Shared().spanish.Analyse(word);
        ASSERT_TRUE(old) << word;
        EXPECT_EQ(old->modern, modern) << word;
        EXPECT_EQ(old->infinitive, infinitive) << word;
        EXPECT_TRUE(Shared().spanish.LooksOld(word)) << word;
    }
    // Fuere belongs to both ser and ir. Without the flag the table above expects ser; with it the
    // same word must give ir.
    EXPECT_EQ(Shared().spanish.Analyse("fuere", true)->infinitive, "ir"); // si fuere a
    const auto meaning =
        Shared().spanish.Meaning("pidiereis", In("Si pidiereis algo.", "pidiereis"));
    ASSERT_TRUE(meaning);
    // The text starts with a capital, while the modern form below stays in lower case.
    EXPECT_EQ(meaning->text, "Pidáis, de pedir (antiguo futuro de subjuntivo).");
    EXPECT_EQ(meaning->modern, "pidáis");
}

TEST(MeaningRulesTest, SpanishPronounsAfterAFiniteVerbComeBeforeItToday) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"acordéme", "me acordé", "acordar"},  {"alégrase", "se alegra", "alegrar"},
        {"hincábase", "se hincaba", "hincar"}, {"librólos", "los libró", "librar"},
        {"guiaráme", "me guiará", "guiar"},    {"volvíase", "se volvía", "volver"},
    };
    // The pronoun is split off and put in front: librólos is libró plus los, so it becomes "los
    // libró". The infinitive is that of the verb without its pronoun, librar.
    for (const auto& [word, modern, infinitive] : cases) {
        const auto old = Shared().spanish.Analyse(word);
        ASSERT_TRUE(old) << word;
        EXPECT_EQ(old->modern, modern) << word;
        EXPECT_EQ(old->infinitive, infinitive) << word;
    }
}

TEST(MeaningRulesTest, SpanishWordsOfTodayHaveNoMeaning) {
    // Many of these resemble old forms: lugares ends like despertares, gustase ends in se without
    // a pronoun, and alégrate is a command, where the pronoun still follows the verb today.
    for (const char* word : {"quiere",      "mujeres",     "altares",    "espere",   "adquiere",
                             "lugares",     "amaré",       "adoraremos", "alégrate", "alégrese",
                             "sálvame",     "arrepentíos", "apóstoles",  "gustase",  "ayudaste",
                             "enseñándoos", "amémonos",    "vuélvase",   "amor",     "semejante"}) {
        EXPECT_FALSE(Shared().spanish.Analyse(word)) << word;
        // The word serves as its own verse here, so no neighbours can influence the result.
        EXPECT_FALSE(Shared().spanish.Meaning(word, In(word, word))) << word;
    }
}
