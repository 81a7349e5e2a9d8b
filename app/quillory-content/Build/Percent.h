#pragma once
// A share as the check's figures print it: "12.5 %".
#include <cstddef>
#include <string>

namespace Halvane::Quillory::Content {

std::string Percent(double share);
// part of whole; 0 % of nothing.
std::string Percent(size_t part, size_t whole);

} // namespace Halvane::Quillory::Content
