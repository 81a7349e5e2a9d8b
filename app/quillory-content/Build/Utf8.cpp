/*
 * Converts between UTF-8 and code points and classifies characters through utf8proc. Decode and
 * Append do the conversion in each direction; Encode and the string form of ToLower are built on
 * them. The character tests compare general categories, so they hold for accented and non-Latin
 * letters too.
 */
#include "Utf8.h"

#include <utf8proc.h>

#include <cstdlib>

namespace Halvane::Quillory::Content::Utf8 {
namespace {

utf8proc_category_t Category(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_ssize_t offset = 0;
    while (offset < size) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t read = utf8proc_iterate(bytes + offset, size - offset, &codePoint);
        // Malformed input moves on by a single byte, which keeps the loop advancing and lets the
        // next valid character be read.
        if (read <= 0) {
            out.push_back(U'\uFFFD');
            offset += 1;
        } else {
            out.push_back(static_cast<char32_t>(codePoint));
            offset += read;
        }
    }
    return out;
}

void Append(std::string& out, char32_t codePoint) {
    // A code point takes at most four bytes in UTF-8. One beyond the Unicode range has size 0 and
    // adds nothing.
    utf8proc_uint8_t buffer[4];
    const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
}

std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t codePoint : text)
        Append(out, codePoint);
    return out;
}

std::string Compose(std::string_view text) {
    utf8proc_uint8_t* composed = nullptr;
    const auto size =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    if (size < 0)
        return std::string(text); // malformed input stays as it is and fails later
    std::string out(reinterpret_cast<const char*>(composed), static_cast<size_t>(size));
    // utf8proc_map allocates the result with malloc and leaves it to the caller to free.
    std::free(composed);
    return out;
}

bool IsLetter(char32_t codePoint) {
    const auto category = Category(codePoint);
    // The letter categories Lu, Ll, Lt, Lm and Lo are neighbours in the enum, so a range covers
    // them; the three mark categories below work alike.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsCombiningMark(char32_t codePoint) {
    const auto category = Category(codePoint);
    return category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME;
}

bool IsUpper(char32_t codePoint) {
    // Titlecase letters have a category of their own and count as neither upper nor lower.
    return Category(codePoint) == UTF8PROC_CATEGORY_LU;
}
bool IsLower(char32_t codePoint) {
    return Category(codePoint) == UTF8PROC_CATEGORY_LL;
}

char32_t ToUpper(char32_t codePoint) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}

char32_t ToLower(char32_t codePoint) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
}

// Malformed bytes do not survive: they come back as an encoded U+FFFD.
std::string ToLower(std::string_view text) {
    std::string out;
    for (char32_t codePoint : Decode(text))
        Append(out, ToLower(codePoint));
    return out;
}

} // namespace Halvane::Quillory::Content::Utf8
