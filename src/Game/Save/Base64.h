#pragma once
// Base64 text of bytes: the standard alphabet with "=" padding and no line breaks, the form in
// which sealed records sit in the preference store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    // False for anything but well-formed padded Base64 (a length that is not a multiple of 4,
    // a character outside the alphabet, misplaced padding, non-zero bits after the data).
    static bool TryDecode(std::string_view text, std::vector<std::uint8_t>& bytes);
};

} // namespace Halvane::Quillory
