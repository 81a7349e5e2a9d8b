/*
 * Runs the whole content build on a small copy of the sources and holds the result against the
 * checker. Tests of the build change an option or a source file first, then call
 * ContentBuilder::Run and look at its summary, its report, the files it wrote or the error it
 * threw. Tests of the checker build once, damage one output file after another and expect each
 * fault to be named in the check's report. The order matters: a source must be altered before Run,
 * an output file after it.
 */
#include "ContentBuilder.h"
#include "ContentChecker.h"
#include "SourceTable.h"

#include "FixtureFolder.h"

#include "Tessivar/Utils/MyEncryption.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace Halvane::Quillory::Content;

namespace {

// Binary mode gives the bytes exactly as they lie on disk, which the encrypted level files and the
// checks on line ends need. A file that cannot be opened reads as an empty string, not as an
// error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

class ContentBuildTest : public testing::Test {
protected:
    ContentBuildTest() {
        // Tests override single options before they call Run. The minimum of 3 lies below the five
        // levels the fixture gives, so a test may lose a level without failing the build.
        options.sources = fixture.Sources();
        options.out = root / "assets";
        options.seed = 7;
        options.jobs = 2;
        options.minimumLevels = 3;
        options.synthesizeAudio = false;
    }

    // Must stay declared before root, which refers into it: members are initialized in the order
    // of their declaration, and the constructor builds the output path from root.
    ContentTests::FixtureFolder fixture;
    const std::filesystem::path& root = fixture.Root();
    BuildOptions options;
};

} // namespace

TEST_F(ContentBuildTest, BuildsAFolderThatPassesTheCheck) {
    std::ostringstream report;
    // The fixture's seven references give five levels, as two are skipped for the reasons looked
    // for below.
    const BuildSummary summary = ContentBuilder::Run(options, report);
    EXPECT_EQ(summary.translations, 1u);
    EXPECT_EQ(summary.categories, 1u);
    EXPECT_EQ(summary.skippedVerses, 2u) << report.str();
    EXPECT_EQ(summary.levels, 5u);
    EXPECT_EQ(summary.errataApplied, 1u);
    // "We love him, because he first loved us." has too few usable words; the verse about
    // charity runs on past two more verses without ending its sentence.
    EXPECT_NE(report.str().find("skipped en-kjv love 1 John 4:19 (" +
                                (fixture.Sources() / "references/love.txt").string() +
                                ":6): fewer than 3 usable answer words"),
              std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("love.txt:3): does not read as whole sentences"),
              std::string::npos);
    // A skipped reference is reported with its place in brackets after it, so the missing bracket
    // shows that this run of verses was not skipped.
    EXPECT_EQ(report.str().find("1 Corinthians 13:1-2 ("), std::string::npos) << "a run of verses";
    EXPECT_NE(report.str().find("erratum: en-kjv John 3:16 \"everlasting life\""),
              std::string::npos);

    std::ostringstream checkReport;
    CheckOptions checkOptions;
    checkOptions.sources = fixture.Sources();
    checkOptions.minimumLevels = 5;
    checkOptions.wholeContentRules = false;
    const CheckSummary check = ContentChecker::Check(
        options.out, ContentBuilder::CloudFolderBeside(options.out), checkOptions, checkReport);
    EXPECT_EQ(check.failures, 0u) << checkReport.str();
    EXPECT_EQ(check.levels, 5u);
    // The whole file is compared, so this also rules out a line break at its end.
    EXPECT_EQ(ReadText(options.out / "CategoryList.txt"), "love\t0");
    const std::string quotes = ReadText(options.out / "Quotes/quote_en.txt");
    EXPECT_TRUE(quotes.starts_with("God so loved the world"))
        << "its leading \"For\" dropped: " << quotes;
    // The erratum replaces "everlasting life" with "eternal life"; finding the corrected words
    // here shows that it reached the written quotes and not only the report.
    EXPECT_NE(quotes.find("should not perish, but have eternal life.\tJohn 3:16"),
              std::string::npos);
    EXPECT_FALSE(quotes.ends_with("\n"));
    EXPECT_FALSE(std::filesystem::exists(root / "assets.building"));
}

TEST_F(ContentBuildTest, EveryBuildOfTheSameSourcesMakesTheSameLevels) {
    // No seed given, and another number of threads: the levels come out the same all the same.
    std::ostringstream report;
    ContentBuilder::Run(options, report);
    const std::filesystem::path levels = "Questions/en-kjv/love_en-kjv.bytes";
    const std::string first = ReadText(options.out / levels);
    // A missing file reads as empty, and two missing files would later pass as equal builds.
    ASSERT_FALSE(first.empty());
    options.seed.reset();
    options.jobs = 3;
    options.out = root / "again";
    ContentBuilder::Run(options, report);
    const std::string unseeded = ReadText(options.out / levels);
    // Only the output folder differs from the build before, so equal bytes show that neither its
    // name nor an earlier run enters the levels.
    options.out = root / "once-more";
    ContentBuilder::Run(options, report);
    EXPECT_EQ(ReadText(options.out / levels), unseeded);
    EXPECT_NE(unseeded, first) << "seed 7 and the default seed make other grids";
}

TEST_F(ContentBuildTest, AFailedBuildLeavesThePreviousFolderAsItWas) {
    std::filesystem::create_directories(options.out);
    std::ofstream(options.out / "previous.txt") << "kept";
    std::ofstream(fixture.Sources() / "references/love.txt", std::ios::app) << "Hezekiah 1:1\n";

    std::ostringstream report;
    try {
        ContentBuilder::Run(options, report);
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below sees only what Run throws. An exception of another type leaves the try block and
        // fails the test by itself.
        FAIL() << "the build should fail";
    } catch (const SourceError& error) {
        EXPECT_NE(std::string(error.what()).find("love.txt:8: \"Hezekiah 1:1\" names no verse"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ReadText(options.out / "previous.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(root / "assets.building"));
}

TEST_F(ContentBuildTest, ACategoryWithTooFewLevelsFailsTheBuild) {
    options.minimumLevels = 6;
    std::ostringstream report;
    try {
        ContentBuilder::Run(options, report);
        FAIL() << "the build should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("category love has only 5 levels in en-kjv"),
                  std::string::npos)
            << error.what();
    }
    // No output folder existed before this build, so a failed one must not leave a new one behind.
    EXPECT_FALSE(std::filesystem::exists(options.out));
}

TEST_F(ContentBuildTest, AQuotationWithTwoGrimWordsIsNoLevelAndNoGrimWordIsAnAnswer) {
    // Romans 5:8 already holds the grim word "died" and is still a level in the plain fixture. The
    // added word makes two, which turns the verse away and leaves four of the five levels.
    std::ofstream(fixture.Sources() / "grimwords/en.txt", std::ios::app) << "sinners\n";
    std::ostringstream report;
    const BuildSummary summary = ContentBuilder::Run(options, report);
    EXPECT_NE(report.str().find("Romans 5:8 (" +
                                (fixture.Sources() / "references/love.txt").string() +
                                ":5): it holds 2 grim words (sinners, died)"),
              std::string::npos)
        << report.str();
    EXPECT_EQ(summary.levels, 4u);
    std::ostringstream checkReport;
    CheckOptions checkOptions;
    checkOptions.sources = fixture.Sources();
    checkOptions.minimumLevels = 4;
    checkOptions.wholeContentRules = false;
    EXPECT_EQ(ContentChecker::Check(options.out, ContentBuilder::CloudFolderBeside(options.out),
                                    checkOptions, checkReport)
                  .failures,
              0u)
        << checkReport.str();
}

TEST_F(ContentBuildTest, TheCheckSaysWhyALevelFileCannotBeRead) {
    std::ostringstream report;
    ContentBuilder::Run(options, report);
    const std::filesystem::path relative = "Questions/en-kjv/love_en-kjv.bytes";
    const std::filesystem::path levels = options.out / relative;
    const std::string sealed = ReadText(levels);
    std::vector<std::uint8_t> plain;
    ASSERT_TRUE(Tessivar::Utils::MyEncryption::DecryptBytes(
        std::vector<std::uint8_t>(sealed.begin(), sealed.end()), plain));
    std::vector<std::uint8_t> notUtf8 = plain;
    // The byte 0xFF occurs nowhere in UTF-8. The text is encrypted again afterwards, so the file
    // still decrypts and the fault shows only in the text; the offset reported counts bytes of the
    // decrypted text.
    notUtf8[7] = 0xFF;
    std::vector<std::uint8_t> sealedNotUtf8;
    ASSERT_TRUE(Tessivar::Utils::MyEncryption::EncryptBytes(notUtf8, sealedNotUtf8));

    auto write = [&](const auto& bytes) {
        std::ofstream(levels, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    // Nothing is restored between these cases, as each write replaces the whole file and the last
    // case only stretches what the third one left. Its size, 100 << 20, is 104857600 bytes, well
    // over the limit of 16777216.
    const struct {
        std::function<void()> damage;
        std::string problem;
    } cases[] = {
        {[&] { write(plain); }, "not encrypted"},
        {[&] { write(sealed.substr(0, 1000)); }, "truncated at byte 1000"},
        {[&] { write(sealedNotUtf8); }, "invalid UTF-8 at byte 7"},
        {[&] { std::filesystem::resize_file(levels, 100 << 20); }, "larger than 16777216 bytes"},
    };
    CheckOptions checkOptions;
    checkOptions.sources = fixture.Sources();
    checkOptions.minimumLevels = 5;
    checkOptions.wholeContentRules = false;
    for (const auto& c : cases) {
        c.damage();
        std::ostringstream checkReport;
        const CheckSummary check = ContentChecker::Check(
            options.out, ContentBuilder::CloudFolderBeside(options.out), checkOptions, checkReport);
        // The exact number is left open here, unlike in the picture and name test below, which
        // expects a single failure.
        EXPECT_GE(check.failures, 1u);
        EXPECT_NE(checkReport.str().find("check: " + relative.string() +
                                         " cannot be read: " + c.problem + "\n"),
                  std::string::npos)
            << checkReport.str();
    }
}

TEST_F(ContentBuildTest, TheCheckNamesACategoryWithoutItsPictureOrItsName) {
    std::ostringstream report;
    ContentBuilder::Run(options, report);
    const std::filesystem::path picture = options.out / "Image Categories/love.jpg";
    const std::filesystem::path strings = options.out / "Localization/en.json";
    // Both files are read while still whole, because every case below starts by writing them back.
    const std::string jpeg = ReadText(picture);
    const std::string json = ReadText(strings);
    auto write = [](const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    };
    const struct {
        std::function<void()> damage;
        std::string fault;
    } cases[] = {
        {[&] { std::filesystem::remove(picture); }, "Image Categories/love.jpg is missing"},
        {[&] { write(picture, jpeg.substr(0, 40)); }, "Image Categories/love.jpg cannot be read: "},
        {[&] {
             // The search starts at the "Categories" key, so an earlier "love" elsewhere in the
             // file is passed over. The 6 is the length of the name with its two quotation marks;
             // renaming the key leaves the JSON well formed.
             const size_t name = json.find("\"love\"", json.find("\"Categories\""));
             write(strings, json.substr(0, name) + "\"hate\"" + json.substr(name + 6));
         },
         "category love has no name in en"},
    };
    CheckOptions checkOptions;
    checkOptions.sources = fixture.Sources();
    checkOptions.minimumLevels = 5;
    checkOptions.wholeContentRules = false;
    for (const auto& c : cases) {
        // Without this, the picture removed by the first case would still be missing in the later
        // ones, and they would count more than one failure.
        write(picture, jpeg);
        write(strings, json);
        c.damage();
        std::ostringstream checkReport;
        const CheckSummary check = ContentChecker::Check(
            options.out, ContentBuilder::CloudFolderBeside(options.out), checkOptions, checkReport);
        EXPECT_EQ(check.failures, 1u) << checkReport.str();
        EXPECT_NE(checkReport.str().find("check: " + c.fault), std::string::npos)
            << checkReport.str();
        EXPECT_NE(checkReport.str().find("0 of 1 categories with their picture and a name in en"),
                  std::string::npos);
    }
}

TEST(ContentCheckerTest, PlaceholdersMustMatchTheAnswers) {
    // Each number below the count must appear, in whatever order. "{0} and {0}" fails for two
    // answers because {1} is missing, and "{0} {2}" because 2 is out of range. Doubled braces are
    // plain text, while a single or unclosed one spoils the match.
    const std::tuple<const char*, size_t, bool> cases[] = {
        {"{0} and {1}", 2, true},  {"{1} before {0}", 2, true}, {"{{literal}} {0}", 1, true},
        {"{0} and {0}", 2, false}, {"{0}", 2, false},           {"{0} {2}", 2, false},
        {"{x} {0}", 1, false},     {"{0} }", 1, false},         {"{0", 1, false},
        {"{}", 1, false},
    };
    for (const auto& [text, count, matches] : cases)
        EXPECT_EQ(ContentChecker::PlaceholdersMatch(text, count), matches) << text;
}

TEST_F(ContentBuildTest, AnErratumThatNoLongerFitsItsVerseFailsTheBuild) {
    std::ofstream(fixture.Sources() / "errata.tsv", std::ios::app)
        << "en-kjv\tRomans 5:8\tcommendeth his loev\tcommendeth his love\n";
    std::ostringstream report;
    try {
        ContentBuilder::Run(options, report);
        FAIL() << "the build should fail";
    } catch (const SourceError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("errata.tsv:3: Romans 5:8 in en-kjv does not hold \"commendeth his "
                            "loev\""),
                  std::string::npos)
            << error.what();
    }
}
