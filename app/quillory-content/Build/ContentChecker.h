#pragma once
// Checks a built assets folder the way the game will use it: every level file of every
// translation and category opens, parses and holds valid levels whose placeholders match their
// answers, whose free cells can be filled with the language's alphabet and whose picture is in
// the shipped folder or the cloud-storage folder; the tables and records parse.
#include <filesystem>
#include <ostream>

namespace Halvane::Quillory::Content {

struct CheckSummary {
    size_t translations = 0;
    size_t categories = 0;
    size_t levels = 0;
    size_t failures = 0;
};

class ContentChecker {
public:
    // Writes one line per failure to the report; never throws for faults in the folder.
    static CheckSummary Check(const std::filesystem::path& assets,
                              const std::filesystem::path& cloud, std::ostream& report);

    // True when the format text holds each of {0} … {count − 1} once, no other placeholder,
    // and no brace that is not doubled.
    static bool PlaceholdersMatch(std::string_view formattedQuestion, size_t count);
};

} // namespace Halvane::Quillory::Content
