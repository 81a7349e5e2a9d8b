#pragma once
// UTF-8 to code points and back, and the character classes the text rules need (utf8proc).
#include <string>
#include <string_view>

namespace Halvane::Quillory::Content::Utf8 {

// Malformed bytes become U+FFFD, which no alphabet holds.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t codePoint);
// Canonical composition (NFC), so that a letter and its accent are one code point.
std::string Compose(std::string_view text);

bool IsLetter(char32_t codePoint);
bool IsCombiningMark(char32_t codePoint);
bool IsUpper(char32_t codePoint);
bool IsLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToLower(std::string_view text);

} // namespace Halvane::Quillory::Content::Utf8
