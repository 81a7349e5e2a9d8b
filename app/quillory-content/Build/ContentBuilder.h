#pragma once
// Builds the assets folder of the game from the curated sources and the SWORD Bible modules:
// the category list, the sealed level files of every translation and category, the quotation
// tables, the localisation files, the configuration record, the user-name filter and the score
// limits of the server (ScoreLimitsWriter). Level pictures go to the shipped folder for the
// first levels of a category and to the local cloud-storage folder beside it for the rest.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

namespace Halvane::Quillory::Content {

struct BuildOptions {
    std::filesystem::path sources; // the content/ folder
    std::filesystem::path out;     // the assets folder
    std::filesystem::path cloud;   // the cloud-storage folder; empty: "cloud-storage" beside out
    std::optional<std::uint32_t> seed; // none: 0, so that every build comes out the same
    unsigned jobs = 1;
    // A category with fewer levels in some translation fails the build.
    size_t minimumLevels = 45;
    // Sound effects and music take most of a small build's time; content edits can skip them.
    bool synthesizeAudio = true;
    // Where the stages and their counters are shown (none: nowhere), and whether that is a
    // terminal whose line can be rewritten.
    std::ostream* progress = nullptr;
    bool progressOnTerminal = false;
};

struct BuildSummary {
    size_t translations = 0;
    size_t categories = 0;
    size_t levels = 0;
    size_t skippedVerses = 0;
    // Quotations that took in neighbouring verses to read as whole sentences.
    size_t grownQuotations = 0;
    size_t errataApplied = 0;
};

class ContentBuilder {
public:
    // Pictures of levels with a lower index ship with the app.
    static constexpr int k_shippedPictures = 10;
    // Verses up to this length (in bytes of UTF-8) also serve as quotations of the loading
    // screen and the daily notifications.
    static constexpr size_t k_longestQuote = 160;
    // Quotations of a category that may open on a third-person pronoun: under 5 % of its levels.
    static constexpr size_t k_pronounOpeningsPerCategory = 2;

    static std::filesystem::path CloudFolderBeside(const std::filesystem::path& out);

    // Throws on any fault (SourceError for the sources); the report receives one line per
    // skipped verse, per quotation grown to whole sentences and per erratum applied.
    static BuildSummary Run(const BuildOptions& options, std::ostream& report);
};

} // namespace Halvane::Quillory::Content
