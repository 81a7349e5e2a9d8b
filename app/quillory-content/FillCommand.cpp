// fill --alphabet TEXT FILE: reads a letter grid in its level-file form and prints it with every
// free cell filled from the letter pool TEXT, as the game does at each level load. The answer
// words are the letters the grid holds along its answers.
#include "ContentCommand.h"

#include "Game/Gameplay/LevelValidator.h"
#include "Game/Gameplay/WordSearchGeneratorBuilder.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"
#include "Tessivar/Utils/Utf16.h"

namespace QuilloryContent {

using Halvane::Quillory::LetterGrid;

namespace {

std::vector<std::string> AnswerWords(const LetterGrid& grid) {
    std::vector<std::string> words;
    for (const auto& answer : grid.Answers) {
        std::u16string letters;
        for (int k = 0; k < answer.Length; ++k) {
            const auto cell = answer.StartPosition() + answer.NormalizedDelta() * k;
            letters.push_back(grid.Characters(cell.x, cell.y));
        }
        words.push_back(Tessivar::Utils::Utf16::ToUtf8(letters));
    }
    return words;
}

} // namespace

int RunFillCommand(CommandArguments arguments) {
    if (arguments.size() != 3 || arguments[0] != "--alphabet")
        throw UsageError("expected --alphabet TEXT FILE");
    const std::string_view alphabet = arguments[1];
    const std::string path(arguments[2]);

    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadFileBytes(path, bytes, error))
        return Fail(error);
    LetterGrid grid;
    if (!Tessivar::Utils::JsonExtensions::TryParseJson(
            Tessivar::Utils::MyEncryption::BytesToString(bytes), grid))
        return Fail(path + " holds no letter grid");
    if (!Halvane::Quillory::LevelValidator::ValidateGrid(grid))
        return Fail(path + " holds a letter grid that the game would reject");

    const auto fill =
        Halvane::Quillory::WordSearchGeneratorBuilder::FillRandom(grid, AnswerWords(grid), alphabet);
    if (!fill)
        return Fail("no letter of the alphabet fits some free cell of " + path);
    return PrintLetterGrid(*fill);
}

} // namespace QuilloryContent
