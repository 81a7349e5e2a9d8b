#pragma once
// The content tool's commands over the content build:
//   build --out DIR [--sources DIR] [--cloud DIR] [--seed N] [--jobs N]
//   check DIR [--cloud DIR]
// Arguments come without the command name; the result is the process exit code.
#include <ostream>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

int BuildCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int CheckCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace Halvane::Quillory::Content
