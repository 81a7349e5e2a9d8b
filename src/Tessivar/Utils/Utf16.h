#pragma once
// Conversion between UTF-8 text (std::string) and UTF-16 code units, the unit in which letters
// of the grid and word lengths are counted. Invalid input becomes U+FFFD, never an error.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tessivar::Utils {

class Utf16 {
public:
    static std::u16string FromUtf8(std::string_view text);
    // The offset of the first byte that starts no valid UTF-8 sequence; none for valid text.
    static std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
};

} // namespace Tessivar::Utils
