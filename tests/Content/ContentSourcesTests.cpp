/*
 * Tests the reading of the source files, from the splitting of one table into rows and cells up to
 * the loading of a whole folder. The fault tests overwrite one file of a private copy of the
 * fixture, load the folder again and compare the message of the SourceError, which must lead an
 * editor to the file and, where there is one, the line. The tests on good content pin down what
 * the loader keeps of notes, empty cells, verse runs and letter counts.
 */
#include "ContentSources.h"
#include "SourceTable.h"

#include "FixtureFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Halvane::Quillory::Content;

namespace {

// A copy of the fixture content in a fresh folder, to be broken one file at a time.
class ContentSourcesTest : public testing::Test {
protected:
    // Replaces the whole file. Binary mode keeps the line ends as given.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << text;
    }

    // The message of the SourceError that loading the folder throws.
    std::string LoadError() const {
        // Only a SourceError is turned into text; an exception of another type goes through and
        // fails the test. The text for a clean load matches none of the expected messages, so a
        // fault that goes unnoticed fails as well.
        try {
            ContentSources::Load(folder);
        } catch (const SourceError& error) {
            return error.what();
        }
        return "no error";
    }

    ContentTests::FixtureFolder fixture;
    // Taken from fixture, so it has to be declared after it.
    std::filesystem::path folder = fixture.Sources();
};

} // namespace

TEST(SourceTableTest, SkipsNotesAndTrimsCells) {
    const SourceTable table = SourceTable::Parse(
        "# note\n\n  love \t 0 \r\n  # indented note\nhope\t\t\n", "categories.tsv");
    ASSERT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(table.Rows()[0].lineNumber, 3);
    EXPECT_EQ(table.Rows()[0].cells, (std::vector<std::string>{"love", "0"}));
    EXPECT_EQ(table.Rows()[1].lineNumber, 5);
    EXPECT_EQ(table.Rows()[1].cells, (std::vector<std::string>{"hope", "", ""}));
}

TEST_F(ContentSourcesTest, ReadsTheFixture) {
    const ContentSources sources = ContentSources::Load(folder);
    ASSERT_EQ(sources.categories.size(), 1u);
    const auto& references = sources.categories[0].references;
    ASSERT_EQ(references.size(), 7u);
    EXPECT_EQ(references[2].reference, "1 Corinthians 13:4");
    // The last two numbers are the first and last verse, equal for a single verse; the run 13:1-2
    // further down gives 1 and 2.
    EXPECT_EQ(references[2].verses, (VerseReference{"1 Corinthians", 13, 4, 4}));
    EXPECT_EQ(references[2].lineNumber, 3);
    EXPECT_EQ(references[1].chosenAnswers.at("en-kjv"),
              (std::vector<std::string>{"love", "another", "born", "God"}));
    EXPECT_EQ(references[6].verses, (VerseReference{"1 Corinthians", 13, 1, 2}));
    ASSERT_EQ(sources.errata.size(), 1u);
    EXPECT_EQ(sources.errata[0].right, "eternal life");
    EXPECT_EQ(sources.Language("en").weakForms, (std::vector<std::string>{"-eth", "-est"}));
    EXPECT_EQ(sources.Language("en").openings.dropped,
              (std::vector<std::string>{"and", "for", "but"}));
    // A kept opening is an exception to a dropped one: "for" alone is dropped, but not where it
    // begins "for ever".
    EXPECT_EQ(sources.Language("en").openings.kept, (std::vector<std::string>{"for ever"}));
    EXPECT_EQ(sources.Language("en").grimWords.size(), 4u);
    EXPECT_EQ(sources.TranslationsOf("en").front()->module, "engKJV2006eb");
}

TEST_F(ContentSourcesTest, AFaultNamesItsFileAndLine) {
    // Each case gives a file, its whole new text and a part of the expected message. Faults within
    // a row name its line; a missing category name and a GameConfig.json of the wrong shape have
    // no such row, so their messages name only the file.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"categories.tsv", "love\t0\nhope\tmany\n",
         "categories.tsv:2: \"many\" is not a whole number"},
        {"categories.tsv", "love\t10\n", "categories.tsv:1: the first category must open"},
        {"categories.tsv", "love\t0\nlove\t5\n",
         "categories.tsv:2: category id \"love\" appears twice"},
        {"categories.tsv", "love\t0\thope\n", "categories.tsv:1: expected 2 tab-separated cells"},
        {"references/love.txt", "John 3:16\n\nJohn 3:16\n",
         "love.txt:3: \"John 3:16\" appears twice"},
        {"references/love.txt", "John 3:16-14\n", "love.txt:1: \"John 3:16-14\": a run of verses"},
        {"references/love.txt", "John 3:16\ten-kjv loved world\n",
         "love.txt:1: chosen answers are written \"translation: word word word\""},
        {"references/love.txt", "John 3:16\ten-kjv: loved\ten-kjv: world\n",
         "love.txt:1: answers for en-kjv are chosen twice"},
        {"references/love.txt", "John 3:16\tfr-lsg: monde\n",
         "love.txt:1: translation \"fr-lsg\" is not in translations.tsv"},
        {"errata.tsv", "en-web\tJohn 3:16\ta\tb\n", "errata.tsv:1: translation \"en-web\""},
        {"errata.tsv", "en-kjv\tJohn 3:16-17\ta\tb\n", "errata.tsv:1: an erratum names one"},
        {"errata.tsv", "en-kjv\tJohn 3:16\ta\n", "errata.tsv:1: expected 4 tab-separated"},
        {"translations.tsv", "en-kjv\tfr\tengKJV2006eb\tsword-text-kjv\tKJV\n",
         "translations.tsv:1: translation code \"en-kjv\" must be"},
        {"languages.tsv", "en\tEnglish\tABCd\tXZ\n", "languages.tsv:1: alphabets hold upper-case"},
        {"strings/en.tsv", "Toasts\tnotEnoughCoin\tNot enough coins.\n",
         "en.tsv: no name for category \"love\""},
        {"badwords.tsv", "word\tfr\n", "badwords.tsv:1: language \"fr\""},
        {"GameConfig.json", "[1, 2]", "GameConfig.json: not a JSON object"},
        {"openings/en.txt", "opening\tand\n", "en.txt:1: \"opening\" is no kind of opening"},
        {"openings/en.txt", "dropped\n", "en.txt:1: expected 2 or more tab-separated cells"},
    };
    for (const auto& [file, text, message] : cases) {
        const std::filesystem::path original = folder / file;
        const std::filesystem::path saved = folder / "saved";
        // The original is set aside and later renamed over the broken file, so each case has
        // exactly one fault. Otherwise the loader could stop at the fault of an earlier case.
        std::filesystem::copy_file(original, saved,
                                   std::filesystem::copy_options::overwrite_existing);
        Write(file, text);
        EXPECT_NE(LoadError().find(message), std::string::npos) << LoadError();
        std::filesystem::rename(saved, original);
    }
}

TEST_F(ContentSourcesTest, AlphabetsRepeatALetterAsOftenAsItsCountSays) {
    // A number belongs to the letter before it, a letter without one stands once, and spaces are
    // dropped: "E3 T2A" gives EEE, TT and A. The letter Ñ counts as one although it takes two
    // bytes in UTF-8. A count of 0 is refused.
    Write("languages.tsv", "en\tEnglish\tE3 T2A\tÑ QZ2\n");
    const ContentSources sources = ContentSources::Load(folder);
    const LanguageSource& language = sources.Language("en");
    EXPECT_EQ(language.mainAlphabet, "EEETTA");
    EXPECT_EQ(language.secondAlphabet, "ÑQZZ");
    Write("languages.tsv", "en\tEnglish\tE0 T\tZ\n");
    EXPECT_NE(LoadError().find("languages.tsv:1: a letter of an alphabet stands there at least"),
              std::string::npos)
        << LoadError();
}
