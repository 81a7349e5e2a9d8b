#include "Tessivar/Utils/DisplayName.h"

#include <gtest/gtest.h>

using Tessivar::Utils::DisplayName;

TEST(DisplayNameTest, AcceptsWhatIsSeenAndStripsWhatIsNot) {
    const struct {
        std::string name;
        std::string stripped; // the same as name when it is acceptable
    } cases[] = {
        {"Ann", "Ann"},
        {"Zoë O'Brien-Núñez", "Zoë O'Brien-Núñez"},
        {"名前 \xD8\xB9\xD9\x84\xD9\x8A", "名前 \xD8\xB9\xD9\x84\xD9\x8A"}, // Arabic on its own
        {"\xF0\x9F\x98\x80 x\xCC\x81", "\xF0\x9F\x98\x80 x\xCC\x81"}, // an emoji, a combining mark
        {std::string("A\0B", 3), "AB"},
        {"Ann\nBob\r", "AnnBob"},
        {"A\tB\x7F", "AB"},
        {"A\xC2\x85"
         "B",
         "AB"},                                     // a C1 control (next line)
        {"A\u2028B\u2029", "AB"},                   // line and paragraph separators
        {"\u202EnnA", "nnA"},                       // right-to-left override
        {"\u202A\u202B\u202C\u202Dx", "x"},         // embeddings and overrides
        {"\u2066\u2067\u2068x\u2069", "x"},         // isolates
        {"\u200E\u200F\u061Cx", "x"},               // direction marks
        {"A\u200BB\u200C\u200D\u2060\uFEFF", "AB"}, // zero-width characters
        {"A\xFF"
         "B\xE2\x82",
         "AB"}, // what is not UTF-8
        {"\xC0\xAF"
         "A\xED\xA0\x80",
         "A"}, // overlong, surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayName::IsAcceptable(c.name), c.name == c.stripped) << c.name;
        EXPECT_EQ(DisplayName::Stripped(c.name), c.stripped) << c.name;
    }
}
