// Motifs called up by the words of a verse, in both languages of the content.
#include "Media/Motif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillory::ContentMedia;

namespace {

// Checks which motifs the words of a verse call up and in what order. Most tests wrap one text in
// a list through this helper and search the result for a motif; others pass several translations
// at once to see how agreement affects the ranking. The stricter lookup of named things is
// compared as a whole list, so there an extra motif or another order fails.
std::vector<Motif> Of(std::string_view language, std::string_view text) {
    const VerseText verse[] = {{language, text}};
    return MotifsOfVerse(verse);
}

bool Finds(const std::vector<Motif>& motifs, Motif motif) {
    return std::find(motifs.begin(), motifs.end(), motif) != motifs.end();
}

TEST(MotifTest, EachLanguageFindsTheThingsItsVersesName) {
    using enum Motif;
    struct Case {
        std::string_view language;
        std::string_view text;
        std::vector<Motif> expected;
    };
    const Case cases[] = {
        {"en",
         "The LORD is my shepherd; I shall not want. He maketh me to lie down in green "
         "pastures: he leadeth me beside the still waters.",
         {Sheep, Water}},
        {"es",
         "Jehová es mi pastor; nada me faltará. En lugares de delicados pastos me hará "
         "yacer: Junto á aguas de reposo me pastoreará.",
         {Sheep, Water}},
        {"en", "The lion shall eat straw like the ox.", {Lion, Cattle}},
        {"es", "El león comerá paja como el buey.", {Lion, Cattle}},
        {"en", "Honour thy father and thy mother.", {People}},
        {"es", "Honra a tu padre y a tu madre.", {People}},
        {"en",
         "But ask now the beasts, and they shall teach thee; and the fowls of the air, and "
         "they shall tell thee:",
         {Birds}},
        {"es",
         "Y en efecto, pregunta ahora á las bestias, que ellas te enseñarán; Y á las aves "
         "de los cielos, que ellas te lo mostrarán;",
         {Birds, Clouds}},
        {"en", "Thy word is a lamp unto my feet, and a light unto my path.", {Lamp, Path, Sun}},
        {"es", "Lámpara es á mis pies tu palabra, Y lumbrera á mi camino.", {Lamp, Sun, Path}},
        {"en", "I am the vine, ye are the branches.", {Vine}},
        {"es", "Yo soy la vid, vosotros los pámpanos.", {Vine}},
        {"en", "Behold, I stand at the door, and knock.", {Door}},
        {"es", "He aquí, yo estoy á la puerta y llamo.", {Door}},
        {"es", "Y los PECES del MAR, y las ciudades.", {Fish, Sea, City}},
    };
    // Only the listed motifs are looked for, so extra ones don't fail a row. The last Spanish row
    // has words in capitals, which must match as well.
    for (const Case& c : cases) {
        const std::vector<Motif> found = Of(c.language, c.text);
        for (Motif motif : c.expected) {
            // EXPECT lets the loop go on, so one run reports each missing motif with its verse.
            EXPECT_TRUE(Finds(found, motif)) << c.text << ": " << MotifName(motif);
        }
    }
}

TEST(MotifTest, WordsOfAnotherLanguageOrInsideOtherWordsFindNothing) {
    // "alas" is Spanish for wings but an English sigh; "sol" hides in "solo"; "vino" (came) is
    // no vine; a language without a word list finds nothing.
    EXPECT_TRUE(Of("en", "Alas, alas, that great city").size() == 1);
    // Other words of the verse may call up motifs of their own, so this asks for the absence of
    // one motif and not for an empty list.
    EXPECT_FALSE(Finds(Of("es", "Él solo es mi roca"), Motif::Sun));
    EXPECT_FALSE(Finds(Of("es", "Y vino á él"), Motif::Vine));
    EXPECT_TRUE(Of("fr", "Le soleil et la mer").empty());
    EXPECT_TRUE(Of("en", "").empty());
}

TEST(MotifTest, WhatTheTranslationsAgreeOnComesFirstAndSymbolsYieldToThings) {
    using enum Motif;
    // Both translations name the sea; only one the boat.
    const VerseText verses[] = {{"en", "They that go down to the sea in ships"},
                                {"es", "Los que descienden al mar en naves"},
                                {"en", "The sea roared"}};
    // The sea is named in all three texts and in both languages, so it must outrank the boat,
    // which has to stay in the list all the same.
    const std::vector<Motif> found = MotifsOfVerse(verses);
    // front on an empty vector is undefined, so the test must stop here if nothing was found.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), Sea);
    EXPECT_TRUE(Finds(found, Boat));
    // "peace" stands for the dove only as a symbol: the garden named after it comes first.
    const std::vector<Motif> garden = Of("en", "Peace, and the flowers of the garden");
    ASSERT_GE(garden.size(), 2u);
    // Peace stands first in the text, so ranking by position alone would put its symbol ahead of
    // the flowers.
    EXPECT_EQ(garden.front(), Flowers);
}

TEST(MotifTest, ThingsNamedAreTheWordsForThingsNotTheirSymbolsOrIdeas) {
    using enum Motif;
    // MotifsOfVerse is expected to find the sun in this same verse; here light must add nothing.
    EXPECT_EQ(ThingsNamedIn({"en", "Thy word is a lamp unto my feet, and a light unto my path."}),
              (std::vector<Motif>{Lamp, Path}))
        << "light stands for the sun only as a symbol, word for the lamp only as an idea";
    EXPECT_EQ(ThingsNamedIn({"es", "Bienaventurados los pacificadores."}), std::vector<Motif>{});
    EXPECT_EQ(ThingsNamedIn({"en", "Love is patient, love is kind."}), std::vector<Motif>{});
    EXPECT_EQ(ThingsNamedIn({"en", "The sons of God shouted for joy"}), std::vector<Motif>{})
        << "the Son is named, but not as a figure to draw";
    // The expected order follows the verse: ciervo, corrientes, aguas.
    EXPECT_EQ(ThingsNamedIn({"es", "Como el ciervo brama por las corrientes de las aguas"}),
              (std::vector<Motif>{Deer, River, Water}));
    // A language without words gives an empty list, not an error.
    EXPECT_EQ(ThingsNamedIn({"fr", "Le lion"}), std::vector<Motif>{});
}

TEST(MotifTest, EveryMotifHasAName) {
    for (Motif motif : AllMotifs()) {
        // The round trip also guards against two motifs sharing a name, since a lookup by that
        // name could return only one of them. An empty result equals no motif, so a missing name
        // fails too.
        EXPECT_EQ(MotifNamed(MotifName(motif)), motif);
    }
    // An unknown name must give an empty result and not fall back to some motif.
    EXPECT_FALSE(MotifNamed("unicorn"));
}

} // namespace
