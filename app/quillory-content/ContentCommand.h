#pragma once
// The commands of quillory-content. A command receives the arguments after its name, writes its
// result to standard output and returns the exit status. A mistake in the arguments throws
// UsageError, which main answers with the command's usage line; any other failure is a message on
// standard error (Fail) and the status 1.
//
// Adding a command: write its Run…Command in a source file of its own, declare it below and give
// it one entry in the table of main.cpp.
#include "Game/Gameplay/LetterGrid.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QuilloryContent {

using CommandArguments = std::span<const std::string_view>;

struct ContentCommand {
    std::string_view name;
    std::string_view usage; // the arguments after the name
    std::string_view summary;
    int (*run)(CommandArguments arguments);
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes "quillory-content: " and the message to standard error; returns the failure status.
int Fail(std::string_view message);

// A whole file; false with the reason in error when it cannot be read or written.
bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                   std::string& error);
bool WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error);

// Prints the grid in its level-file JSON form and a line break; returns the exit status.
int PrintLetterGrid(const Halvane::Quillory::LetterGrid& grid);

int RunGridCommand(CommandArguments arguments);
int RunFillCommand(CommandArguments arguments);
int RunSealCommand(CommandArguments arguments);
int RunOpenCommand(CommandArguments arguments);

} // namespace QuilloryContent
