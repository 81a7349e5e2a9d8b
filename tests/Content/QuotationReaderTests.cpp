/*
 * Checks how a requested range of verses becomes a quotation made of whole sentences.
 * SentenceRules judges where a text starts and ends; QuotationReader::Read fetches verses through
 * a callback, takes in neighbours while the text is incomplete, and mends the opening with the
 * OpeningRules it is given. The callbacks here are tiny made-up chapters, so each limit can be
 * reached on purpose. On failure Read returns an empty optional and leaves the reason in problem,
 * which the tests share between calls and so check right after the call concerned.
 */
#include "QuotationReader.h"
#include "SentenceRules.h"

#include <gtest/gtest.h>

#include <map>

using namespace Halvane::Quillory::Content;

TEST(SentenceRulesTest, AQuotationOpensWithACapitalAndEndsWhereASentenceEnds) {
    // Marks around the sentence are looked through: ¿, “ and ( before the capital, ” and ) after
    // the stop. A semicolon, comma or colon does not end a sentence, and empty text neither starts
    // nor ends one.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Jesus wept.", true, true},
        {"¿Dónde estabas cuando yo fundaba la tierra?", true, true},
        {"“Let there be light,” and there was light!”", true, true},
        {"(He is risen.)", true, true},
        {"but those who wait for Yahweh", false, false},
        {"Charity suffereth long, and is kind;", true, false},
        {"is not puffed up,", false, false},
        {"and they shall be my people:", false, false},
        {"", false, false},
    };
    for (const auto& [text, starts, ends] : cases) {
        EXPECT_EQ(SentenceRules::StartsSentence(text), starts) << text;
        EXPECT_EQ(SentenceRules::EndsSentence(text), ends) << text;
    }
}

namespace {

OpeningRules Openings() {
    OpeningWords words;
    words.dropped = {"and"};
    words.relative = {"who"};
    return OpeningRules(words, WordEndings({"-eth"}), {"the"});
}

// A chapter of four verses; verse 4 is missing from the translation.
const std::map<int, std::string> k_chapter{
    {1, "In the beginning was hope;"},
    {2, "and hope was with the light, and the light was good."},
    {3, "They came to the light,"},
    {4, ""},
};

// A verse can be absent in two ways: verse 4 gives an empty string, a number outside the map gives
// nullopt. The tests expect a failed read where the quotation needs either.
std::optional<std::string> ChapterVerse(int n) {
    const auto found = k_chapter.find(n);
    if (found == k_chapter.end())
        return std::nullopt;
    return found->second;
}

} // namespace

TEST(QuotationReaderTest, AddsNeighbouringVersesUntilTheQuotationReadsAsWholeSentences) {
    const VerseReference chapter{"Hope", 1, 1, 1};
    std::string problem;
    // Verse 2 starts inside the sentence of verse 1; verse 1 ends inside the one of verse 2.
    for (int verse : {1, 2}) {
        // Asking for verse 1 grows forwards, because it ends on a semicolon; asking for verse 2
        // grows backwards, because it starts small. Both must arrive at the same text and the same
        // reference, 1 to 2.
        const auto quotation =
            QuotationReader::Read(chapter.Span(verse, verse), ChapterVerse, Openings(), problem);
        ASSERT_TRUE(quotation) << problem;
        EXPECT_EQ(quotation->text, "In the beginning was hope; and hope was with the light, and "
                                   "the light was good.");
        EXPECT_EQ(quotation->reference, chapter.Span(1, 2));
    }
    const auto whole = QuotationReader::Read(chapter.Span(1, 2), ChapterVerse, Openings(), problem);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->reference, chapter.Span(1, 2));

    // Verse 3 runs into a verse the translation leaves out.
    EXPECT_FALSE(QuotationReader::Read(chapter.Span(3, 3), ChapterVerse, Openings(), problem));
    EXPECT_NE(problem.find("does not read as whole sentences"), std::string::npos) << problem;
    EXPECT_FALSE(QuotationReader::Read(chapter.Span(4, 4), ChapterVerse, Openings(), problem));
    // Here the requested verse itself is empty, so the message names that verse instead of
    // speaking of sentences.
    EXPECT_EQ(problem, "the translation has no text for Hope 1:4");
}

TEST(QuotationReaderTest, AddsAtMostTwoVersesAndKeepsToThePanelsLength) {
    // The sentence runs from verse 1 to the full stop in verse 4, with nothing before verse 1 to
    // fall back on.
    auto noEnd = [](int n) -> std::optional<std::string> {
        if (n < 1 || n > 9)
            return std::nullopt;
        return n == 1 ? "Grace abounds," : n == 4 ? "and peace." : "and mercy,";
    };
    std::string problem;
    // From verse 1 alone the full stop is three verses away, one more than may be added. From
    // verses 1 to 2 it is two away, so the next read succeeds with all four verses.
    EXPECT_FALSE(QuotationReader::Read({"Grace", 1, 1, 1}, noEnd, Openings(), problem));
    const auto fromTwo = QuotationReader::Read({"Grace", 1, 1, 2}, noEnd, Openings(), problem);
    ASSERT_TRUE(fromTwo) << problem;
    EXPECT_EQ(fromTwo->text, "Grace abounds, and mercy, and mercy, and peace.");

    auto longVerse = [](int n) -> std::optional<std::string> {
        if (n != 1)
            return std::nullopt;
        std::string text = "Praise";
        // The loop stops at or just above the limit and the full stop adds one more character, so
        // the verse is too long by itself although it is a whole sentence.
        while (text.size() < QuotationReader::k_longestQuotation)
            text += " him";
        return text + ".";
    };
    EXPECT_FALSE(QuotationReader::Read({"Psalms", 150, 1, 1}, longVerse, Openings(), problem));
    EXPECT_NE(problem.find("longer than"), std::string::npos) << problem;
}

TEST(QuotationReaderTest, TakesInTheVerseBeforeOneThatLeansOnItAndDropsALeadingConjunction) {
    auto psalm = [](int n) -> std::optional<std::string> {
        switch (n) {
        case 1:
            return "And the LORD blessed the meek:";
        case 2:
            return "Who forgiveth all thine iniquities.";
        case 3:
            return "And the mountains sang.";
        case 5:
            return "Who healeth thee.";
        default:
            return std::nullopt;
        }
    };
    std::string problem;
    // Verse 2 is a sentence by its marks but opens on "who", so verse 1 is taken in. Its "And"
    // then goes and "the" gets the capital, while "Who" is written small because verse 1 ends on a
    // colon.
    const auto grown = QuotationReader::Read({"Psalms", 9, 2, 2}, psalm, Openings(), problem);
    ASSERT_TRUE(grown) << problem;
    EXPECT_EQ(grown->text, "The LORD blessed the meek: who forgiveth all thine iniquities.");
    EXPECT_EQ(grown->reference, (VerseReference{"Psalms", 9, 1, 2}));
    // A conjunction with a capital at the start of a sentence is dropped and the reference stays
    // at one verse. The small "and" of verse 2 in the chapter of Hope brought in the verse before
    // it instead.
    const auto dropped = QuotationReader::Read({"Psalms", 9, 3, 3}, psalm, Openings(), problem);
    ASSERT_TRUE(dropped) << problem;
    EXPECT_EQ(dropped->text, "The mountains sang.");
    // Verse 4 is missing: nothing before verse 5 lets it stand.
    EXPECT_FALSE(QuotationReader::Read({"Psalms", 9, 5, 5}, psalm, Openings(), problem));
    EXPECT_NE(problem.find("does not read on its own within 2 more verses: it opens on \"who\""),
              std::string::npos)
        << problem;
}
