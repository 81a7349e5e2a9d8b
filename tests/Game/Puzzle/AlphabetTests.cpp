/*
 * Checks how the letter pool is built, and that a later change to mainAlphabet does not rebuild
 * it.
 */
#include "Game/Puzzle/Alphabet.h"

#include <gtest/gtest.h>

using Halvane::Quillory::Alphabet;

TEST(AlphabetTests, PoolRepeatsTheMainLettersThreeTimesAndIsKept) {
    Alphabet alphabet;
    alphabet.mainAlphabet = "ABC";
    alphabet.secondAlphabet = "XY";
    EXPECT_EQ(alphabet.AlphabetText(), "ABCABCABCXY");
    alphabet.mainAlphabet = "Q";
    EXPECT_EQ(alphabet.AlphabetText(), "ABCABCABCXY");
}
