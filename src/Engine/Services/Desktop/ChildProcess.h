#pragma once
// Runs a program with its arguments as given (no shell is involved, so no argument is ever
// read as a command) and waits for it.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The program's exit status; -1 when it could not be started or did not exit normally. Its
// output goes nowhere.
int RunProcess(const std::vector<std::string>& argv);

// What the program wrote to its standard output, when it exited with status 0 (none
// otherwise). Its error output goes nowhere.
std::optional<std::string> ReadProcessOutput(const std::vector<std::string>& argv);

} // namespace Engine
