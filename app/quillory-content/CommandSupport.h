#pragma once
// What the grid, fill, seal and open commands share: the uniform handling of their failures, whole
// files as bytes, and the JSON output of a letter grid.
#include "Game/Puzzle/LetterGrid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Halvane::Quillory::Content {

// A mistake in the arguments: answered with the command's usage line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the body of a command and returns its exit status: 0 when it returns, 1 when it throws,
// with "name: message" on err (and the usage line for a UsageError).
int RunCommand(std::string_view name, std::string_view usage, std::ostream& err,
               const std::function<void()>& body);

// Whole files; throw std::runtime_error naming the file and the reason.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The grid in its level-file JSON form, and a line break.
void WriteLetterGrid(std::ostream& out, const LetterGrid& grid);

} // namespace Halvane::Quillory::Content
