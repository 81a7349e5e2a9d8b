#pragma once
// The content author's commands over single grids and files, with the signature of the other
// commands of the tool (arguments without the command name; the result is the exit status):
//   grid [--min-size N] WORD...   places the words and prints the letter grid as JSON
//   fill --alphabet TEXT FILE     prints the letter grid of FILE with its free cells filled
//   seal IN OUT, open IN OUT      encrypt and decrypt a whole file with the build's key and IV
#include <ostream>
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

int GridCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int FillCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int SealCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int OpenCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace Halvane::Quillory::Content
