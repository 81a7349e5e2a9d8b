// fill --alphabet TEXT FILE: reads a letter grid in its level-file form and prints it with every
// free cell filled from the letter pool TEXT, as the game does at each level load. The answer
// words are the letters the grid holds along its answers.
#include "CommandSupport.h"
#include "PuzzleCommands.h"

#include "Game/Puzzle/LevelValidator.h"
#include "Game/Puzzle/WordSearchGeneratorBuilder.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"
#include "Tessivar/Utils/Utf16.h"

namespace Halvane::Quillory::Content {

namespace {

std::vector<std::string> AnswerWords(const LetterGrid& grid) {
    std::vector<std::string> words;
    for (const AnswerPosition& answer : grid.Answers) {
        std::u16string letters;
        for (int k = 0; k < answer.Length; ++k) {
            const Vector2Int cell = answer.StartPosition() + answer.NormalizedDelta() * k;
            letters.push_back(grid.Characters(cell.x, cell.y));
        }
        words.push_back(Tessivar::Utils::Utf16::ToUtf8(letters));
    }
    return words;
}

} // namespace

int FillCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return RunCommand("fill", "--alphabet TEXT FILE", err, [&] {
        if (arguments.size() != 3 || arguments[0] != "--alphabet")
            throw UsageError("expected --alphabet TEXT FILE");
        const std::string& alphabet = arguments[1];
        const std::string& path = arguments[2];

        LetterGrid grid;
        if (!Tessivar::Utils::JsonExtensions::TryParseJson(
                Tessivar::Utils::MyEncryption::BytesToString(ReadFileBytes(path)), grid))
            throw std::runtime_error(path + " holds no letter grid");
        if (!LevelValidator::ValidateGrid(grid))
            throw std::runtime_error(path + " holds a letter grid that the game would reject");

        const auto fill = WordSearchGeneratorBuilder::FillRandom(grid, AnswerWords(grid), alphabet);
        if (!fill)
            throw std::runtime_error("no letter of the alphabet fits some free cell of " + path);
        WriteLetterGrid(out, *fill);
    });
}

} // namespace Halvane::Quillory::Content
