/*
 * Checks that Spelling, built for one translation, replaces that translation's old words and can
 * list those a text still holds.
 */
#include "Spelling.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory::Content;

TEST(SpellingTest, BringsTheOldSpellingOfOneTranslationUpToDateWordByWord) {
    const std::vector<SpellingSource> rules = {
        {"es-rv1909", "á", "a"},     {"es-rv1909", "ó", "o"},          {"es-rv1909", "fué", "fue"},
        {"es-rv1909", "dió", "dio"}, {"es-other", "pues", "entonces"},
    };
    const Spelling spelling(rules, "es-rv1909");
    // Whole words are replaced and a capital is kept: "Á" becomes "A", while "Jehová" and
    // "Diógenes" stay.
    EXPECT_EQ(spelling.Modernize("Á ti, oh Jehová, levantaré mi alma; fué á Dios ó á los hombres, "
                                 "y les dió pan. Diógenes"),
              "A ti, oh Jehová, levantaré mi alma; fue a Dios o a los hombres, y les dio pan. "
              "Diógenes");
    EXPECT_EQ(spelling.Modernize("pues"), "pues") << "a rule of another translation";
    // Found words come in small letters, in order of appearance, and "á" is listed once though it
    // occurs twice.
    EXPECT_EQ(spelling.OldSpellingsIn("Fué á casa, y á la fuente."),
              (std::vector<std::string>{"fué", "á"}));
    EXPECT_TRUE(spelling.OldSpellingsIn("Fue a casa.").empty());
}
