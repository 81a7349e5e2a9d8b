/*
 * Pins how text is cut into rows and cells and how a cell is trimmed. Read keeps the blanks inside
 * a cell and leaves their removal to Trim.
 */
#include "Game/Extensions/ODSReader.h"

#include <gtest/gtest.h>

using Halvane::Quillory::ODSReader;
using Rows = std::vector<ODSReader::Row>;

TEST(ODSReaderTest, CutsLinesAtEveryKindOfBreakAndCellsAtTabs) {
    // Empty text still gives one row with one empty cell, and a break at the end adds another such
    // row.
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

TEST(ODSReaderTest, TrimRemovesWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(ODSReader::Trim("  two words\r "), "two words");
    EXPECT_EQ(ODSReader::Trim(" \t "), "");
}
