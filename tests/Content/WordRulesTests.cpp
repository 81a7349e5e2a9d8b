/*
 * Checks the word matching that other text rules can build on: whether two words share a stem,
 * whether a word has a listed ending, and whether a word is in a list. The three parts are
 * independent of each other. Their tables put near misses beside matches, since a looser or
 * stricter rule would move just those rows.
 */
#include "WordRules.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory::Content;

TEST(WordRulesTest, TellsFormsOfOneStem) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"DOUBTING", "DOUBTS", true}, {"TEMPTATION", "TEMPTED", true},
        {"LOVETH", "LOVED", true},    {"BELOVED", "LOVE", true},
        {"FORGAVE", "FORGIVE", true}, {"BENDITO", "BENDICION", true},
        {"FAITH", "FAITHFUL", true},  {"GOZARA", "GOZO", true},
        {"VIVO", "VIVE", true},       {"ANGRY", "ANGER", true},
        {"SEEN", "SEETH", true},      {"STRENGTH", "STRONG", false},
        {"PEOPLE", "PERFECT", false}, {"SALVATION", "SALUTATION", false},
        {"SEEN", "SEEKETH", false},   {"CORAZON", "CORONA", false},
        {"HEAVEN", "HEAVY", true}, // cautious
        {"WORLD", "WORD", true},   // cautious
    };
    for (const auto& [a, b, same] : cases) {
        // Both orders are tried, since the answer must not depend on which word comes first.
        EXPECT_EQ(WordRules::SameStem(a, b), same) << a << " " << b;
        EXPECT_EQ(WordRules::SameStem(b, a), same) << b << " " << a;
    }
}

TEST(WordRulesTest, EndingsMatchTheListedEndingsExceptTheListedWords) {
    // An ending needs enough word before it: "goeth" leaves "go" and matches, "best" leaves just
    // "b" and does not. "Quieres" would match -ieres with "qu" before it, but it is listed as a
    // whole word and so is exempt.
    const WordEndings english({"-eth", "-est", "forest", "honest"});
    const WordEndings spanish({"-iereis", "-óles", "-óse", "-ieres", "quieres"});
    const std::tuple<const WordEndings*, const char*, bool> cases[] = {
        {&english, "loveth", true},     {&english, "Knowest", true},  {&english, "forest", false},
        {&english, "Honest", false},    {&english, "rest", false},    {&english, "love", false},
        {&english, "goeth", true},      {&english, "best", false}, // no stem before it
        {&spanish, "quisiereis", true}, {&spanish, "dióles", true},   {&spanish, "levantóse", true},
        {&spanish, "ángeles", false},   {&spanish, "propuso", false}, {&spanish, "pidieres", true},
        {&spanish, "Quieres", false},
    };
    for (const auto& [endings, word, matches] : cases)
        EXPECT_EQ(endings->Matches(word), matches) << word;
}

TEST(WordRulesTest, AWordListHoldsItsWordsAndTheWordsBeginningWithAStarredOne) {
    // The star matches at the beginning of a word: "sangr*" holds "sangre" but not
    // "ensangrentado". Without a star the whole word must agree, so "slay" does not hold "slayer".
    // Capitals are ignored in the list as well as in the text.
    const WordList grim({"slay", "destroy*", "Muerte", "sangr*"});
    const std::pair<const char*, bool> words[] = {
        {"slay", true},           {"Slay", true},   {"slayer", false}, {"destroyeth", true},
        {"destroy", true},        {"muerte", true}, {"MUERTE", true},  {"sangre", true},
        {"ensangrentado", false}, {"love", false},
    };
    for (const auto& [word, held] : words)
        EXPECT_EQ(grim.Holds(word), held) << word;
    // Repeats are kept here, so the size of the result counts occurrences, not different words.
    EXPECT_EQ(grim.FoundIn("They shall slay and destroy, and slay again; but love endures."),
              (std::vector<std::string>{"slay", "destroy", "slay"}));
    EXPECT_TRUE(grim.FoundIn("La sangre del pacto").size() == 1);
}
