#include "VerseCleaner.h"

#include <gtest/gtest.h>

using Halvane::Quillory::Content::VerseCleaner;

TEST(VerseCleanerTest, TurnsModuleMarkupIntoReadableText) {
    const std::pair<const char*, const char*> cases[] = {
        // Words that only markup separated stay apart; the paragraph mark goes.
        {R"(<q marker="">¶ <w savlm="strong:G1063">For</w> <w>God</w><w>created</w></q>)",
         "For God created"},
        {R"(only born</q><q marker=""><w>Son</w>, that)", "only born Son, that"},
        // A space is restored after punctuation that markup glued to the next word.
        {R"(<w>Lord</w>,<w>is</w> my strength.<l eID="x"/> <l sID="y"/><w>He</w> makes)",
         "Lord, is my strength. He makes"},
        // Notes and headings are not part of the verse.
        {R"(<title type="psalm">A Psalm of David.</title> The <note n="a">Or <hi>LORD</hi></note>heavens)",
         "The heavens"},
        {"  Jesus\n  wept.  ", "Jesus wept."},
        {"milk &amp; honey &#8212; sweet", "milk & honey — sweet"},
        {"peace , and love ;", "peace, and love;"},
        // A word the translators added stays on the word it was written onto; added words
        // that markup alone separates stay apart.
        {R"(? házme<transChange type="added">lo</transChange> <w>saber</w>)", "? házmelo saber"},
        {R"(<w>Porque</w><transChange type="added">pasados</transChange><w>aún</w>)",
         "Porque pasados aún"},
        // The Hebrew letter heading a section of Psalm 119.
        {R"(NUN. <w>Lámpara</w> <w>es á mis pies</w>)", "Lámpara es á mis pies"},
        {R"(BETH ¿<w>Con qué</w> limpiará)", "¿Con qué limpiará"},
        {"HE aquí, bienaventurado", "HE aquí, bienaventurado"},
    };
    for (const auto& [osis, text] : cases)
        EXPECT_EQ(VerseCleaner::Clean(osis, false), text) << osis;
}

TEST(VerseCleanerTest, DropsQuotationMarksOpenedOrClosedOutsideTheVerse) {
    const std::pair<const char*, const char*> cases[] = {
        {"on earth peace, good will toward men.”", "on earth peace, good will toward men."},
        {"“Therefore I will hope in him.", "Therefore I will hope in him."},
        {"God said, “Let there be light,” and there was light.",
         "God said, “Let there be light,” and there was light."},
        {"and give you peace.’", "and give you peace."},
        {"Love doesn’t envy.", "Love doesn’t envy."},
        {"‘Behold, the fear of the Lord’s people.", "Behold, the fear of the Lord’s people."},
    };
    for (const auto& [osis, text] : cases)
        EXPECT_EQ(VerseCleaner::Clean(osis, false), text) << osis;
}

TEST(VerseCleanerTest, WritesAChapterOpeningInCapitalsAsANormalWord) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"EN el principio crió Dios los cielos", true, "En el principio crió Dios los cielos"},
        // An unmarked superscription before the opening word goes.
        {"Salmo de David. DE Jehová es la tierra", true, "De Jehová es la tierra"},
        {"Al Músico principal: Salmo de David. LOS cielos cuentan", true, "Los cielos cuentan"},
        {"JEHOVÁ es mi pastor", true, "Jehová es mi pastor"},
        // A one-letter word before the word in capitals stays, and the word is written small.
        {"Y PROPÚSOLES también una parábola", true, "Y propúsoles también una parábola"},
        {"ALEPH. BIENAVENTURADOS los perfectos", true, "Bienaventurados los perfectos"},
        {"O LORD, thou hast searched me", true, "O LORD, thou hast searched me"},
        // The divine name of the English texts stays in capitals.
        {"LORD, who shall abide in thy tabernacle?", true,
         "LORD, who shall abide in thy tabernacle?"},
        // Only a chapter's first verse is touched.
        {"EN el principio", false, "EN el principio"},
        {"I will lift up mine eyes", true, "I will lift up mine eyes"},
    };
    for (const auto& [osis, opensChapter, text] : cases)
        EXPECT_EQ(VerseCleaner::Clean(osis, opensChapter), text) << osis;
}

TEST(VerseCleanerTest, JoinsTheVersesOfAQuotationKeepingMarksThatPairAcrossThem) {
    EXPECT_EQ(VerseCleaner::Join({"He said, “Peace", "be with you.”"}),
              "He said, “Peace be with you.”");
    EXPECT_EQ(VerseCleaner::Join({"and the Word was God.", "”He was"}),
              "and the Word was God. He was");
}
