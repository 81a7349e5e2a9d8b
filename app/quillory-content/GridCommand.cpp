// grid [--min-size N] WORD...: places the words, in the order given, in a letter grid at least N
// wide and prints it; free cells hold "@". Each word must be letters that the game can show one
// to a cell, so that what is printed is a grid the game accepts.
#include "CommandSupport.h"
#include "PuzzleCommands.h"
#include "Utf8.h"

#include "Game/Puzzle/WordSearchGenerator.h"

#include <charconv>
#include <span>

namespace Halvane::Quillory::Content {

namespace {

int ParseMinSize(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > LetterGrid::k_largestSize)
        throw UsageError("--min-size takes a whole number from 0 to " +
                         std::to_string(LetterGrid::k_largestSize) + ", not \"" + text + "\"");
    return value;
}

// Throws a UsageError naming what makes the word no answer of a level.
void CheckWord(const std::string& word) {
    const std::u32string letters = Utf8::Decode(word);
    if (Utf8::Encode(letters) != word)
        throw UsageError("the word \"" + word + "\" is not valid UTF-8");
    if (letters.empty())
        throw UsageError("a word is empty");
    for (const char32_t letter : letters) {
        const std::string shown = "\"" + Utf8::Encode(std::u32string(1, letter)) + "\"";
        if (letter == U'@')
            throw UsageError("the word \"" + word + "\" holds \"@\", which marks a free cell");
        if (!Utf8::IsLetter(letter))
            throw UsageError("the word \"" + word + "\" holds " + shown +
                             ", which is not a letter");
        if (letter > 0xFFFF)
            throw UsageError("the word \"" + word + "\" holds " + shown +
                             ", which does not fit in one cell");
    }
    if (letters.size() > std::size_t(LetterGrid::k_largestSize))
        throw UsageError("the word \"" + word + "\" has " + std::to_string(letters.size()) +
                         " letters; a grid holds at most " +
                         std::to_string(LetterGrid::k_largestSize) + " in a line");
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
        for (const std::string& word : words)
            CheckWord(word);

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
