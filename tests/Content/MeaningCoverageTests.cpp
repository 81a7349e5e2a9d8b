// The content build writes a meaning for every answer of the small content set, and the check
// fails when one is missing or an old form lacks its modern form.
#include "ContentBuilder.h"
#include "ContentChecker.h"

#include "FixtureFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Halvane::Quillory::Content;

namespace {

// Runs a small content build for each test and checks the meanings it wrote. The constructor puts
// an old verb form into a fixture source, builds and keeps the report; the tests then read or
// rewrite the built meanings file and run the checker over it. That file on disk is how a test
// passes its damage to the checker, so it must be rewritten before Check is called.
class MeaningCoverageTest : public testing::Test {
protected:
    MeaningCoverageTest() {
        // An old form among the answers: "every one that loveth is born of God".
        const std::filesystem::path love = fixture.Sources() / "references/love.txt";
        std::stringstream references;
        references << std::ifstream(love).rdbuf();
        std::string text = references.str();
        const std::string chosen = "en-kjv: love another born God";
        // If the fixture no longer holds the phrase, find gives npos and replace throws
        // std::out_of_range, so the test stops instead of building without the old form.
        text.replace(text.find(chosen), chosen.size(), "en-kjv: loveth another born God");
        // The temporary stream closes at the end of this statement, which puts the text on disk
        // before the build reads it.
        std::ofstream(love, std::ios::trunc) << text;

        BuildOptions options;
        options.sources = fixture.Sources();
        options.out = assets;
        options.jobs = 2;
        options.minimumLevels = 3;
        options.synthesizeAudio = false;
        std::ostringstream report;
        ContentBuilder::Run(options, report);
        buildReport = report.str();
    }

    // The check's failures and figures.
    std::string Check(size_t expectedFailures) {
        CheckOptions options;
        options.sources = fixture.Sources();
        options.minimumLevels = 3;
        options.wholeContentRules = false;
        std::ostringstream report;
        const CheckSummary summary = ContentChecker::Check(
            assets, ContentBuilder::CloudFolderBeside(assets), options, report);
        // ASSERT macros return void and don't compile in a function that returns a string, so a
        // wrong count is recorded here and the caller still gets the report.
        EXPECT_EQ(summary.failures, expectedFailures) << report.str();
        return report.str();
    }

    std::vector<std::string> MeaningLines() {
        std::ifstream file(meanings);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    void WriteMeaningLines(const std::vector<std::string>& lines) {
        std::ofstream file(meanings, std::ios::trunc);
        for (const std::string& line : lines)
            file << line << "\n";
    }

    // Members are initialised in this order: assets needs the fixture's root and meanings needs
    // assets, so moving them would use unconstructed objects.
    ContentTests::FixtureFolder fixture;
    const std::filesystem::path assets = fixture.Root() / "assets";
    const std::filesystem::path meanings = assets / "Meanings/meanings_en-kjv.txt";
    std::string buildReport;
};

} // namespace

TEST_F(MeaningCoverageTest, EveryEnglishAnswerHasAMeaning) {
    EXPECT_NE(buildReport.find("meanings: en-kjv: "), std::string::npos) << buildReport;
    const std::string figures = Check(0);
    EXPECT_NE(figures.find("with a meaning (100.0 %"), std::string::npos) << figures;
    EXPECT_TRUE(std::filesystem::exists(assets / "Meanings/WordNet-LICENSE.txt"));
}

TEST_F(MeaningCoverageTest, FailsOnAnAnswerWithoutMeaning) {
    std::vector<std::string> lines = MeaningLines();
    ASSERT_FALSE(lines.empty());
    // substr copies the word, so it outlives the erase of its line.
    const std::string word = lines.front().substr(0, lines.front().find('\t'));
    lines.erase(lines.begin());
    WriteMeaningLines(lines);
    const std::string report = Check(1);
    EXPECT_NE(report.find("check: en-kjv: the answer " + word + " has no meaning"),
              std::string::npos)
        << report;
}

TEST_F(MeaningCoverageTest, FailsOnAnOldFormWithoutItsModernForm) {
    std::vector<std::string> lines = MeaningLines();
    const auto loveth = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        // The tab makes this match the whole first field, not a longer word that begins the same
        // way.
        return line.starts_with("loveth\t");
    });
    ASSERT_NE(loveth, lines.end());
    EXPECT_EQ(*loveth, "loveth\tloves\tLoves: old third-person form of love.");
    *loveth = "loveth\t\tTo have a great affection or liking for.";
    // The line now has an empty second field but keeps a meaning, so the one expected failure is
    // about the modern form.
    WriteMeaningLines(lines);
    const std::string report = Check(1);
    EXPECT_NE(
        report.find("check: en-kjv: the answer loveth is an old form without its modern form"),
        std::string::npos)
        << report;
}
