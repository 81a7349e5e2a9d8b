// grid [--min-size N] WORD...: places the words, in the order given, in a letter grid at least N
// wide and prints it; free cells hold "@".
#include "ContentCommand.h"

#include "Game/Gameplay/WordSearchGenerator.h"

#include <charconv>

namespace QuilloryContent {

namespace {

// Larger grids than this are no puzzle for a phone screen.
constexpr int k_largestMinSize = 100;

int ParseMinSize(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > k_largestMinSize)
        throw UsageError("--min-size takes a whole number from 0 to " +
                         std::to_string(k_largestMinSize) + ", not \"" + std::string(text) + "\"");
    return value;
}

} // namespace

int RunGridCommand(CommandArguments arguments) {
    int minSize = 0;
    if (!arguments.empty() && arguments[0] == "--min-size") {
        if (arguments.size() < 2)
            throw UsageError("--min-size needs a number");
        minSize = ParseMinSize(arguments[1]);
        arguments = arguments.subspan(2);
    }
    if (arguments.empty())
        throw UsageError("no words given");
    if (arguments[0].starts_with("--"))
        throw UsageError("unknown option " + std::string(arguments[0]));

    const std::vector<std::string> words(arguments.begin(), arguments.end());
    const auto grid = Halvane::Quillory::WordSearchGenerator::GenerateCore(minSize, words);
    if (!grid) {
        std::string joined;
        for (const std::string& word : words)
            joined += " " + word;
        return Fail("found no grid for the words" + joined);
    }
    return PrintLetterGrid(*grid);
}

} // namespace QuilloryContent
