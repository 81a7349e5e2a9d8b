/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, and that the reported position of
 * invalid UTF-8 agrees with where replacement characters begin.
 */
#include "Tessivar/Utils/Utf16.h"

#include <gtest/gtest.h>

#include <tuple>

using Tessivar::Utils::Utf16;

// The cases cover sequences of one to four bytes; the empty string must count as valid.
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
        EXPECT_EQ(Utf16::FirstInvalidUtf8(utf8), std::nullopt) << utf8;
    }
}

// Positions are byte offsets of the bad sequence's first byte, so the truncated case gives 2, not
// 4. An encoded surrogate becomes one replacement for its three bytes, while the overlong pair
// becomes two.
TEST(Utf16Test, InvalidInputBecomesReplacementCharactersAndIsFoundWhereItStarts) {
    const std::tuple<std::string, std::u16string, std::size_t> cases[] = {
        {"A\xFF"
         "B",
         u"A\uFFFDB", 1},
        {"ab\xE2\x82", u"ab\uFFFD", 2},   // truncated
        {"\xC0\xAF", u"\uFFFD\uFFFD", 0}, // overlong lead byte
        {"\xED\xA0\x80", u"\uFFFD", 0},   // an encoded surrogate
        {"\x80"
         "A",
         u"\uFFFDA", 0}, // a stray continuation byte
    };
    for (const auto& [utf8, utf16, invalidAt] : cases) {
        EXPECT_EQ(Utf16::FromUtf8(utf8), utf16);
        EXPECT_EQ(Utf16::FirstInvalidUtf8(utf8), invalidAt);
    }
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, char16_t(0xD800)) + u"A"), "\uFFFD"
                                                                         "A");
}
