#include "AnswerWordPicker.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory::Content;

namespace {

AnswerWordPicker EnglishPicker() {
    return AnswerWordPicker(LetterNormalizer("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                            {"the", "and", "that", "his", "him", "not", "have", "for", "should",
                             "but", "only", "gave", "THOU"});
}

} // namespace

TEST(AnswerWordPickerTest, HidesTheLongestWordsInTheirVerseOrder) {
    const auto question = EnglishPicker().Pick(
        "For God so loved the world, that he gave his only begotten Son, that whosoever "
        "believeth in him should not perish, but have everlasting life.");
    ASSERT_TRUE(question);
    // Ten candidates: half of them are hidden, the longest ones, kept in reading order.
    EXPECT_EQ(
        question->originalWords,
        (std::vector<std::string>{"begotten", "whosoever", "believeth", "perish", "everlasting"}));
    EXPECT_EQ(question->normalizedWords[4], "EVERLASTING");
    EXPECT_EQ(question->formattedQuestion,
              "For God so loved the world, that he gave his only {0} Son, that {1} {2} in him "
              "should not {3}, but have {4} life.");
}

TEST(AnswerWordPickerTest, KeepsBetweenThreeAndSevenDistinctWordsThatNeverHideInEachOther) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        // Stop words, words under three letters, joined words and repeats never count.
        {"Thou art my rock, my rock and my fortress; thou shalt not be moved, o man’s son.",
         {"fortress", "shalt", "moved"}},
        // A word inside a longer answer (love in beloved) is left out.
        {"beloved love hope joy", {"beloved", "hope", "joy"}},
        {"alpha bravo charlie delta echoes foxtrot golfing hotels indigo juliet kilowatt "
         "limas mikes novembers oscars papas quebecs romeos sierras tangos",
         {"charlie", "foxtrot", "golfing", "kilowatt", "novembers", "quebecs", "sierras"}},
    };
    for (const auto& [verse, words] : cases) {
        const auto question = EnglishPicker().Pick(verse);
        ASSERT_TRUE(question) << verse;
        EXPECT_EQ(question->originalWords, words) << verse;
    }
}

TEST(AnswerWordPickerTest, AVerseWithFewerThanThreeUsableWordsHasNoQuestion) {
    for (const char* verse : {"Jesus wept.", "God is love.", "Thou art my God.", ""})
        EXPECT_FALSE(EnglishPicker().Pick(verse)) << verse;
}

TEST(AnswerWordPickerTest, DoublesLiteralBracesOfTheVerse) {
    const auto question = EnglishPicker().Pick("{note} mercy endures forever");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->formattedQuestion, "{{note}} {0} {1} {2}");
}
