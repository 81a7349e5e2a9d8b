#include "Game/Common/ODSReader.h"

#include <gtest/gtest.h>

using Halvane::Quillory::ODSReader;
using Rows = std::vector<ODSReader::Row>;

TEST(ODSReaderTest, CutsLinesAtEveryKindOfBreakAndCellsAtTabs) {
    const std::pair<std::string, Rows> cases[] = {
        {"a\tb\r\nc", {{"a", "b"}, {"c"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        // A lone carriage return and then a pair are two breaks.
        {"a\r\r\nb", {{"a"}, {""}, {"b"}}},
        {"", {{""}}},
        {"a\n", {{"a"}, {""}}},
        {"\t x \t", {{"", " x ", ""}}},
        {"a\rb", {{"a"}, {"b"}}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(ODSReader::Read(text), rows) << testing::PrintToString(text);
}

TEST(ODSReaderTest, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"  two words\r ", "two words"},
        {" \t ", ""},
        {"\u00A0love\u00A0", "love"},             // no-break space
        {"\u3000\u2009hope\u202F\u0085", "hope"}, // ideographic, thin, narrow no-break, next line
        {"faith\u00A0and\u2003hope", "faith\u00A0and\u2003hope"}, // inside stays
        {"\u00A0", ""},
        {"\u00E0\u00A0", "\u00E0"},         // a letter whose last byte is not white space
        {"\u200Bx\u200B", "\u200Bx\u200B"}, // a zero-width space is not white space
        {"\xC2 x", "\xC2 x"},               // malformed UTF-8 stops the trim
        {"x\xE2\x80", "x\xE2\x80"},
    };
    for (const auto& [cell, trimmed] : cases)
        EXPECT_EQ(ODSReader::Trim(cell), trimmed) << testing::PrintToString(cell);
}
