// quillory-content: the content tool. Each command is one entry of the table below and has a
// source file of its own; "quillory-content COMMAND --help" prints the entry's help.
#include "ContentCommands.h"
#include "PuzzleCommands.h"

#include <iostream>
#include <string_view>

namespace {

// One row of the command table, filled by position, so the field order must match the entries
// below.
struct Command {
    std::string_view name;
    // Takes the arguments after the command name, then the streams for output and errors; main
    // returns its result unchanged as the exit status.
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    // Printed right after the command name and followed by main's own line break, so it carries
    // none itself.
    std::string_view usage;
    // Printed as it stands below the usage line, so the text has to end with its own line break.
    std::string_view help;
};

// Lookup, help and the listings all read this table, so a new command needs an entry here and no
// change to main. The first matching name wins, so names must differ.
constexpr Command k_commands[] = {
    {"build", Halvane::Quillory::Content::BuildCommand,
     "--out DIR [--sources DIR] [--cloud DIR] [--seed N] [--jobs N] [--report FILE] "
     "[--min-levels N]",
     "Builds the game's assets from the content sources: level files, quotation tables,\n"
     "localisation, pictures, sound effects and music.\n"
     "  --out DIR      the assets folder to make; it replaces the folder only once the build\n"
     "                 has succeeded\n"
     "  --sources DIR  the content sources (default: content)\n"
     "  --cloud DIR    the cloud-storage folder for the pictures that are not shipped\n"
     "                 (default: cloud-storage beside the assets folder)\n"
     "  --seed N       seeds the random choices (default 0): a build with the same seed is the\n"
     "                 same byte for byte, whatever --jobs\n"
     "  --jobs N       levels made at once (default: one per processor)\n"
     "  --report FILE  where the lines on skipped verses, quotations grown to whole sentences\n"
     "                 and errata go (default: standard output)\n"
     "  --min-levels N the fewest levels a category may have in a translation (default 45)\n"},
    {"check", Halvane::Quillory::Content::CheckCommand,
     "DIR [--sources DIR] [--cloud DIR] [--min-levels N] [--fills N]",
     "Reads a built assets folder the way the game does, checks it against the content's\n"
     "rules and reports every fault and the figures per category; the exit status is 0 only\n"
     "when there is no fault and the folder holds at least one level.\n"
     "  DIR             the assets folder\n"
     "  --sources DIR   the content sources whose word lists the rules use (default: content)\n"
     "  --cloud DIR     the cloud-storage folder (default: cloud-storage beside DIR)\n"
     "  --min-levels N  the fewest levels a category may have (default 45)\n"
     "  --fills N       fills of every level for the table of filler letters (default 3)\n"},
    {"grid", Halvane::Quillory::Content::GridCommand, "[--min-size N] WORD...",
     "Places the words, in the order given, in a square letter grid and prints it as the\n"
     "\"letter_grid\" of a level file; free cells hold \"@\".\n"
     "  --min-size N  the smallest grid size, from 0 to 100 (default 0)\n"
     "  WORD          an answer word: letters only, each one grid cell, at most 100 of them;\n"
     "                \"@\" marks a free cell and cannot be in a word\n"},
    {"fill", Halvane::Quillory::Content::FillCommand, "--alphabet TEXT FILE",
     "Prints the letter grid of FILE (as grid prints it) with every free cell filled with\n"
     "letters of TEXT, as the game fills a level when it loads.\n"
     "  --alphabet TEXT  the letter pool; a letter that appears more often is drawn more often\n"
     "  FILE             a file holding one letter grid in its level-file form\n"},
    {"seal", Halvane::Quillory::Content::SealCommand, "IN OUT",
     "Encrypts a whole file with the build's key and IV, as level files are sealed.\n"
     "  IN   the file to encrypt\n"
     "  OUT  the file to write, the raw cipher bytes\n"},
    {"open", Halvane::Quillory::Content::OpenCommand, "IN OUT",
     "Decrypts a sealed file with the build's key and IV.\n"
     "  IN   the sealed file, raw cipher bytes\n"
     "  OUT  the file to write\n"},
};

bool AsksForHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2) {
        for (const Command& command : k_commands) {
            // Compares characters, not pointers. The match is exact and case-sensitive, so "Grid"
            // finds no entry and ends in the listing with status 2.
            if (command.name != argv[1])
                continue;
            // Help is answered here when the flag is the sole argument: "grid --help" has an argc
            // of 3, while "grid --help WORD" has 4 and goes to the command with both arguments.
            if (argc == 3 && AsksForHelp(argv[2])) {
                std::cout << "usage: quillory-content " << command.name << ' ' << command.usage
                          << "\n"
                          << command.help;
                return 0;
            }
            // argc is at least 2 here, so the range is valid, and empty when nothing follows the
            // name. "seal a b" has an argc of 4 and passes "a" and "b".
            return command.run(std::vector<std::string>(argv + 2, argv + argc), std::cout,
                               std::cerr);
        }
    }
    // Reached with no argument, with a name the table lacks, or with a help flag in place of a
    // command.
    const bool help = argc == 2 && AsksForHelp(argv[1]);
    // A listing that was asked for goes to std::cout; one shown for a mistaken call goes to
    // std::cerr, which keeps it out of redirected output.
    std::ostream& out = help ? std::cout : std::cerr;
    out << "usage: quillory-content COMMAND ...; commands:";
    for (const Command& command : k_commands)
        out << " " << command.name;
    out << "\n";
    if (help) {
        for (const Command& command : k_commands)
            out << "  " << command.name << ' ' << command.usage << "\n";
        out << "\"quillory-content COMMAND --help\" explains a command's arguments.\n";
    }
    // 2 tells a calling script that no known command was named.
    return help ? 0 : 2;
}
