/*
 * Feeds tab-separated text to WordMeanings and looks answers up with Find. Parse takes the
 * meanings text first and the GCIDE text second, and a word found in both keeps the entry of the
 * first. The parser tests pass the text directly, while the load test puts files into the
 * fixture's store, because Load gets only a translation code and finds the files by name.
 */
#include "Game/Puzzle/WordMeanings.h"

#include "../ManagerTestFixture.h"

#include <gtest/gtest.h>

using Halvane::Quillory::WordMeanings;

namespace {

// A line has three cells: the answer, its modern form and the text. The modern form may be empty,
// as for buckler, but both tabs must stay or the line no longer has three cells.
constexpr const char* k_meanings = "loveth\tloves\tLoves: old third-person form of love.\n"
                                   "buckler\t\tArmor carried on the arm to intercept blows.\n"
                                   "pidiereis\tpidáis\tPidáis, de pedir (antiguo futuro de "
                                   "subjuntivo).\n"
                                   "acordéme\tme acordé\tMe acordé, de acordar.\n";
constexpr const char* k_gcide = "holpen\thelped\tHelped: old past participle of help.\n"
                                "buckler\t\tA kind of shield.";

} // namespace

TEST(WordMeaningsTest, FindsEachAnswerInAnyCaseWithItsSource) {
    const WordMeanings meanings = WordMeanings::Parse(k_meanings, k_gcide);
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"loveth", "loves", "Loves: old third-person form of love.", false},
        {"LOVETH", "loves", "Loves: old third-person form of love.", false},
        {"Holpen", "helped", "Helped: old past participle of help.", true},
        {"Pidiereis", "pidáis", "Pidáis, de pedir (antiguo futuro de subjuntivo).", false},
        {"ACORDÉME", "me acordé", "Me acordé, de acordar.", false},
        // A word in both files keeps the entry of the meanings file.
        {"buckler", "", "Armor carried on the arm to intercept blows.", false},
    };
    // ACORDÉME has to find acordéme, so case folding must cover accented letters as well as ASCII.
    for (const auto& [answer, modern, text, fromGcide] : cases) {
        const auto* entry = meanings.Find(answer);
        ASSERT_NE(entry, nullptr) << answer;
        EXPECT_EQ(entry->modern, modern) << answer;
        EXPECT_EQ(entry->text, text) << answer;
        EXPECT_EQ(entry->fromGcide, fromGcide) << answer;
    }
    EXPECT_EQ(meanings.Find("amor"), nullptr); // no meaning: no card
    // Four lines and two lines give five entries because buckler is in both; the dropped duplicate
    // does not count as malformed.
    EXPECT_EQ(meanings.Entries().size(), 5u);
    EXPECT_EQ(meanings.MalformedLines(), 0u);
}

TEST(WordMeaningsTest, LeavesOutMalformedLines) {
    // Four lines are rejected: two cells, an empty word, an empty text, four cells. The blank line
    // is skipped without being counted.
    const WordMeanings meanings =
        WordMeanings::Parse("good\t\tHaving desirable qualities.\nonly two\tcells\n"
                            "\t\tNo word.\nempty\t\t\n\nfour\t\ttext\textra\n",
                            "");
    EXPECT_NE(meanings.Find("good"), nullptr);
    EXPECT_EQ(meanings.Entries().size(), 1u);
    EXPECT_EQ(meanings.MalformedLines(), 4u);
}

class WordMeaningsLoadTest : public ManagerTests::ManagerTest {};

TEST_F(WordMeaningsLoadTest, ReadsBothFilesOfTheTranslation) {
    store.Put("Meanings/meanings_en-kjv.txt", k_meanings);
    store.Put("Meanings/gcide_en-kjv.txt", k_gcide);
    store.Put("Meanings/meanings_es-rv1909.txt", "pidiereis\tpidáis\tPidáis, de pedir.\n");
    const auto english = WordMeanings::Load("en-kjv");
    ASSERT_TRUE(english);
    EXPECT_TRUE(english->Find("holpen")->fromGcide);
    // Spanish has no GCIDE file.
    const auto spanish = WordMeanings::Load("es-rv1909");
    ASSERT_TRUE(spanish);
    EXPECT_EQ(spanish->Entries().size(), 1u);
    // One file is enough for a result, but a translation with neither gives none.
    EXPECT_FALSE(WordMeanings::Load("en-web"));
}
