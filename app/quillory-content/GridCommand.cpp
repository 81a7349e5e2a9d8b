// grid [--min-size N] WORD...: places the words, in the order given, in a letter grid at least N
// wide and prints it; free cells hold "@".
#include "CommandSupport.h"
#include "PuzzleCommands.h"

#include "Game/Gameplay/WordSearchGenerator.h"

#include <charconv>
#include <span>

namespace Halvane::Quillory::Content {

namespace {

// Larger grids than this are no puzzle for a phone screen.
constexpr int k_largestMinSize = 100;

int ParseMinSize(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > k_largestMinSize)
        throw UsageError("--min-size takes a whole number from 0 to " +
                         std::to_string(k_largestMinSize) + ", not \"" + text + "\"");
    return value;
}

} // namespace

int GridCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return RunCommand("grid", "[--min-size N] WORD...", err, [&] {
        std::span<const std::string> words = arguments;
        int minSize = 0;
        if (!words.empty() && words[0] == "--min-size") {
            if (words.size() < 2)
                throw UsageError("--min-size needs a number");
            minSize = ParseMinSize(words[1]);
            words = words.subspan(2);
        }
        if (words.empty())
            throw UsageError("no words given");
        if (words[0].starts_with("--"))
            throw UsageError("unknown option " + words[0]);

        const auto grid = WordSearchGenerator::GenerateCore(
            minSize, std::vector<std::string>(words.begin(), words.end()));
        if (!grid) {
            std::string joined;
            for (const std::string& word : words)
                joined += " " + word;
            throw std::runtime_error("found no grid for the words" + joined);
        }
        WriteLetterGrid(out, *grid);
    });
}

} // namespace Halvane::Quillory::Content
