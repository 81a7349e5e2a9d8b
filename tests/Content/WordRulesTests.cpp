/*
 * Checks the word comparisons on English and Spanish samples: whether two words share a stem, and
 * whether a word is a weak form by its ending. The stem check takes words in capitals, while weak
 * forms come from a list given for each language.
 */
#include "WordRules.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory::Content;

TEST(WordRulesTest, TellsFormsOfOneStem) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"DOUBTING", "DOUBTS", true},
        {"TEMPTATION", "TEMPTED", true},
        {"LOVETH", "LOVED", true},
        {"BELOVED", "LOVE", true},
        {"FORGAVE", "FORGIVE", true},
        {"BENDITO", "BENDICION", true},
        {"FAITH", "FAITHFUL", true},
        {"STRENGTH", "STRONG", false},
        {"PEOPLE", "PERFECT", false},
        {"WORLD", "WORD", false},
        {"SALVATION", "SALUTATION", false},
        {"HEAVEN", "HEAVY", true}, // cautious
        {"SEEN", "SEETH", true},
        {"SEEN", "SEEKETH", false},
    };
    // The answer must not depend on the order of the two words, so each pair is asked both ways
    // round.
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(WordRules::SameStem(a, b), same) << a << " " << b;
        EXPECT_EQ(WordRules::SameStem(b, a), same) << b << " " << a;
    }
}

TEST(WordRulesTest, WeakFormsAreTheListedEndingsExceptTheListedWords) {
    // An entry with a leading hyphen is an ending, and one without is a whole word exempt from the
    // endings.
    const WeakForms english({"-eth", "-est", "forest", "honest"});
    const WeakForms spanish({"-iereis", "-óles", "-óse"});
    // Case is ignored, so "Honest" is exempt through "honest". An ending needs enough word before
    // it: "goeth" leaves "go" and is weak, while "rest" and "best" leave one letter and are not.
    const std::tuple<const WeakForms*, const char*, bool> cases[] = {
        {&english, "loveth", true},     {&english, "Knowest", true},  {&english, "forest", false},
        {&english, "Honest", false},    {&english, "rest", false},    {&english, "love", false},
        {&english, "goeth", true},      {&english, "best", false}, // no stem before it
        {&spanish, "quisiereis", true}, {&spanish, "dióles", true},   {&spanish, "levantóse", true},
        {&spanish, "ángeles", false},   {&spanish, "propuso", false},
    };
    for (const auto& [forms, word, weak] : cases)
        EXPECT_EQ(forms->IsWeak(word), weak) << word;
}
