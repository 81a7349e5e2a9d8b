/*
 * Runs a table of words through two normalizers that differ only in the Ñ of their alphabets, and
 * expects either the grid spelling or nullopt.
 */
#include "LetterNormalizer.h"

#include <gtest/gtest.h>

#include <optional>

using Halvane::Quillory::Content::LetterNormalizer;

TEST(LetterNormalizerTest, WritesWordsInTheGridLettersOfTheLanguage) {
    const LetterNormalizer english("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const LetterNormalizer spanish("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
    // An accented letter keeps its accent only if the alphabet holds it: ñ stays Ñ for Spanish but
    // becomes N for English. One character without a counterpart, such as the 3 in 3rd, rejects
    // the whole word.
    const std::tuple<const LetterNormalizer*, const char*, std::optional<std::string>> cases[] = {
        {&spanish, "amó", "AMO"},
        {&spanish, "Jehová", "JEHOVA"},
        {&spanish, "mañana", "MAÑANA"},
        {&spanish, "man\u0303ana", "MAÑANA"}, // the accent as a separate character
        {&spanish, "pingüino", "PINGUINO"},
        {&english, "mañana", "MANANA"},
        {&english, "Heaven", "HEAVEN"},
        {&english, "name’s", std::nullopt},
        {&english, "3rd", std::nullopt},
        {&english, "Ωmega", std::nullopt},
        {&english, "", std::nullopt},
    };
    for (const auto& [normalizer, word, letters] : cases)
        EXPECT_EQ(normalizer->Normalize(word), letters) << word;
}
