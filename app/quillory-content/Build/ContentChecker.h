#pragma once
// Checks a built assets folder the way the game will use it, and against the rules of the
// content (with the word lists of the content sources), and reports what it measured.
//
// Each level file of every translation and category opens and parses; every level is valid,
// its placeholders match its answers, its free cells can be filled with the language's letters
// and its picture is in the shipped folder or the cloud-storage folder. The quotation reads as
// whole sentences on its own (also in the loading-screen tables) and keeps the wording rules
// (WordingCheck.h), no two answers of a level share a stem, the answers fill at least a third of
// the grid and lie as the difficulty curve allows; a category climbs as ClimbCheck.h says, a
// word is an answer at most three times in it and no two levels have the same answers; a
// category has at least the minimum of levels and its RequiredScore can be reached by solving
// the categories before it. Every letter of a language's alphabet stands in some answer and
// appears as a filler about as often as it stands in the language's quotations (a common letter
// within 0.7 to 1.4 times its share, a rare one at most twice its share or 0.25 %).
//
// The figures: levels, words per level, density, backwards words among the first five levels,
// repeated answers and the climb per category and translation, the wording per translation, and
// the filler letters of many fills next to the letters of the language's quotations.
#include <filesystem>
#include <ostream>
#include <string_view>

namespace Halvane::Quillory::Content {

struct CheckOptions {
    std::filesystem::path sources = "content"; // the word lists of the rules
    size_t minimumLevels = 45;
    // Fills of every level for the table of filler letters.
    int fillsPerLevel = 3;
    // Rules for a language's whole content, which a handful of levels cannot meet: every letter
    // of an alphabet stands in an answer and comes up as a filler; every category climbs to the
    // largest grid; the shares of pronoun openings and archaic answers.
    bool wholeContentRules = true;
};

struct CheckSummary {
    size_t translations = 0;
    size_t categories = 0;
    size_t levels = 0;
    size_t failures = 0;
};

class ContentChecker {
public:
    // Writes one line per failure and the figures to the report; never throws for faults in the
    // folder.
    static CheckSummary Check(const std::filesystem::path& assets,
                              const std::filesystem::path& cloud, const CheckOptions& options,
                              std::ostream& report);

    // True when the format text holds each of {0} … {count − 1} once, no other placeholder,
    // and no brace that is not doubled.
    static bool PlaceholdersMatch(std::string_view formattedQuestion, size_t count);
};

} // namespace Halvane::Quillory::Content
