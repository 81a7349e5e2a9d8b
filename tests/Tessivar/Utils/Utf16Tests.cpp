/*
 * Checks UTF-8 to UTF-16 conversion against tables of expected pairs, covering both well-formed
 * text and malformed input in each direction.
 */
#include "Tessivar/Utils/Utf16.h"

#include <gtest/gtest.h>

using Tessivar::Utils::Utf16;

TEST(Utf16Test, ConvertsEveryEncodedLength) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"CAT", u"CAT"},
        {"Ñandú", u"Ñandú"},
        {"€", u"€"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"}, // a surrogate pair
    };
    for (const auto& [utf8, utf16] : cases) {
        EXPECT_EQ(Utf16::FromUtf8(utf8), utf16) << utf8;
        EXPECT_EQ(Utf16::ToUtf8(utf16), utf8) << utf8;
    }
}

TEST(Utf16Test, InvalidInputBecomesReplacementCharacters) {
    // Literals are split after \xFF and \x80 because a hex escape would otherwise take the
    // following B or A as another digit.
    const std::pair<std::string, std::u16string> cases[] = {
        {"A\xFF"
         "B",
         u"A\uFFFDB"},
        {"\xE2\x82", u"\uFFFD"},       // truncated
        {"\xC0\xAF", u"\uFFFD\uFFFD"}, // overlong lead byte
        {"\xED\xA0\x80", u"\uFFFD"},   // an encoded surrogate
        {"\x80"
         "A",
         u"\uFFFDA"}, // a stray continuation byte
    };
    // Checked one way only, since U+FFFD does not keep the bytes it replaced.
    for (const auto& [utf8, utf16] : cases)
        EXPECT_EQ(Utf16::FromUtf8(utf8), utf16);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, char16_t(0xD800)) + u"A"), "\uFFFD"
                                                                         "A");
}
