/*
 * Checks how the opening of a quotation is judged and mended, in English and Spanish. Two helpers
 * build a small OpeningRules each from word lists, endings and common words, so an expected result
 * depends on the lists given here. The tables then run texts through Mend, which drops leading
 * conjunctions, Fault, which gives an empty string when a text stands on its own, and
 * OpensOnPronoun and Continuing. The rows pair near-identical openings that must come out
 * differently.
 */
#include "OpeningRules.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory::Content;

namespace {

// The kept phrases are exceptions to the other lists: "for" is dropped and "to" leans on earlier
// words, but "For ever" and "To every" stay and stand.
OpeningRules English() {
    OpeningWords words;
    words.dropped = {"and", "for", "but", "then"};
    words.kept = {"for ever", "to every"};
    words.relative = {"that", "who", "which", "to", "being"};
    words.verb = {"is", "hath", "shall"};
    words.pronoun = {"he", "they", "his"};
    // An entry with a hyphen is an ending and one without is a whole word exempt from the endings,
    // so "forest" does not count as a form in -est. The last list holds common words that
    // Continuing may write small.
    return OpeningRules(words, WordEndings({"-eth", "-est", "forest"}), {"the", "not", "all"});
}

// Accents count: "mas" is dropped while "Más" stays. "el cual" is matched as a whole phrase, so
// "El Señor" is no fault.
OpeningRules Spanish() {
    OpeningWords words;
    words.dropped = {"y", "porque", "mas"};
    words.relative = {"que", "el cual", "para"};
    words.pronoun = {"él", "su"};
    return OpeningRules(words, WordEndings({"-óse"}), {"de"});
}

} // namespace

TEST(OpeningRulesTest, DropsTheConjunctionsAQuotationOpensOnAndCapitalisesTheNextWord) {
    const OpeningRules english = English();
    const OpeningRules spanish = Spanish();
    // The rows hold pointers to the two rule sets above, so those must outlive the table. "And
    // then the end came." loses two words in a row, and "Fortune" shows that "for" must be a whole
    // word. Opening marks such as “ and ¿ stay in front of the new first word.
    const std::tuple<const OpeningRules*, const char*, const char*> cases[] = {
        {&english, "For God so loved the world.", "God so loved the world."},
        {&english, "And then the end came.", "The end came."},
        {&english, "But, behold, a light.", "Behold, a light."},
        {&english, "For ever, O LORD, thy word is settled.",
         "For ever, O LORD, thy word is settled."},
        {&english, "Fortune smiled.", "Fortune smiled."},
        {&english, "“And it was good.”", "“It was good.”"},
        {&spanish, "Porque de tal manera amó Dios al mundo.", "De tal manera amó Dios al mundo."},
        {&spanish, "¿Y qué diremos?", "¿Qué diremos?"},
        {&spanish, "Más vale el buen nombre.", "Más vale el buen nombre."},
        {&spanish, "Mas él callaba.", "Él callaba."},
    };
    for (const auto& [rules, text, mended] : cases)
        EXPECT_EQ(rules->Mend(text), mended) << text;
}

TEST(OpeningRulesTest, TellsAQuotationThatDoesNotReadOnItsOwn) {
    const OpeningRules english = English();
    const OpeningRules spanish = Spanish();
    // The accepted rows opening on "Who", "Hath" and "Knowest" hold a question; "Who forgiveth"
    // and "Is not easily provoked." hold none and are refused. "And God said" is a fault because
    // Fault judges the text as it stands, without dropping the conjunction as Mend does.
    const std::tuple<const OpeningRules*, const char*, bool> cases[] = {
        {&english, "Who forgiveth all thine iniquities.", false},
        {&english, "Who shall separate us from the love of Christ? shall tribulation?", true},
        {&english, "To appoint unto them that mourn in Zion.", false},
        {&english, "To every thing there is a season.", true},
        {&english, "Being justified by faith, we have peace.", false},
        {&english, "Beareth all things, believeth all things.", false},
        {&english, "Knowest thou not this of old?", true},
        {&english, "Hath God cast away his people? God forbid.", true},
        {&english, "Is not easily provoked.", false},
        {&english, "Forest and field rejoice.", true}, // "forest" keeps its ending
        {&english, "And God said, Let there be light.", false},
        {&english, "He restoreth my soul.", true},
        {&spanish, "El cual derramó en nosotros abundantemente.", false},
        {&spanish, "El Señor es mi pastor.", true},
        {&spanish, "Para que seáis hijos de vuestro Padre.", false},
        {&spanish, "¿Quién nos apartará del amor de Cristo?", true},
        {&spanish, "Levantóse y fue.", false},
    };
    // The fault is printed too, so a failing row shows which rule refused the text.
    for (const auto& [rules, text, alone] : cases)
        EXPECT_EQ(rules->Fault(text).empty(), alone) << text << ": " << rules->Fault(text);
    EXPECT_EQ(english.Fault("Who forgiveth all."),
              "it opens on \"who\", which leans on words before it");
}

TEST(OpeningRulesTest, KnowsThePronounOpeningsAndLowersTheCommonWordsThatGoOnWithASentence) {
    const OpeningRules english = English();
    const OpeningRules spanish = Spanish();
    EXPECT_TRUE(english.OpensOnPronoun("He restoreth my soul."));
    EXPECT_TRUE(english.OpensOnPronoun("His mercy endureth for ever."));
    EXPECT_FALSE(english.OpensOnPronoun("Heaven and earth shall pass away."));
    EXPECT_TRUE(spanish.OpensOnPronoun("Su misericordia es eterna."));
    EXPECT_FALSE(spanish.OpensOnPronoun("Sus raíces son profundas.")) << "not in the list";

    // A first word is lowered for one of three reasons: its ending (Beareth), the common list
    // (The) or the relative list (Who). "God" and "I" are in none of them and keep their capitals.
    const std::pair<const char*, const char*> continuing[] = {
        {"Beareth all things.", "beareth all things."}, // a weak form
        {"The LORD is my shepherd.", "the LORD is my shepherd."},
        {"Who forgiveth all.", "who forgiveth all."},
        {"God is love.", "God is love."},
        {"I will fear no evil.", "I will fear no evil."},
    };
    for (const auto& [verse, continued] : continuing)
        EXPECT_EQ(english.Continuing(verse), continued) << verse;
    EXPECT_EQ(spanish.Continuing("El cual derramó."), "el cual derramó.");
}
