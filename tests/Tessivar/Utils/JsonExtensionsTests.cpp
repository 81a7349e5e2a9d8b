/*
 * Writes records to JSON text and reads them back, with each record type listing its members in a
 * static JsonMembers function. The tests go from whole records through missing, null and oversized
 * values to text that must be rejected. Three outcomes of a read are told apart: success, success
 * with one warning when numbers did not fit, and failure, which resets the target to its defaults
 * and logs one exception unless the text was empty. A LogCapture opened before the call counts
 * those log lines.
 */
#include "Tessivar/Utils/JsonExtensions.h"

#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Tessivar::Utils::Array2D;
using Tessivar::Utils::JsonExtensions;
using Tessivar::Utils::JsonMember;

namespace {

// The defaults "unnamed" and 7 differ from an empty string and zero, so a field that kept its
// default can be told from one that was merely cleared.
struct Entry {
    std::string Name = "unnamed";
    int Count = 7;
    std::optional<std::string> Note;
    std::vector<int> Values;

    bool operator==(const Entry&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print an Entry readably
    // when a comparison fails.
    friend void PrintTo(const Entry& entry, std::ostream* out) {
        *out << '{' << entry.Name << ", " << entry.Count << ", " << entry.Note.value_or("none")
             << ", " << testing::PrintToString(entry.Values) << '}';
    }

    // Pairs a JSON key with a member pointer. The order of the tuple is the order in which the
    // members are written, so changing it changes the text expected below.
    static constexpr auto JsonMembers() {
        return std::tuple{JsonMember{"name", &Entry::Name}, JsonMember{"count", &Entry::Count},
                          JsonMember{"note", &Entry::Note}, JsonMember{"values", &Entry::Values}};
    }
};

// Covers the nested shapes: a record in a record, a list of records, a pointer that may be null
// and a two-dimensional array of letters.
struct Board {
    Entry Header;
    std::vector<Entry> Entries;
    std::shared_ptr<const std::vector<int>> Origin;
    Array2D<char16_t> Letters;

    static constexpr auto JsonMembers() {
        return std::tuple{
            JsonMember{"header", &Board::Header}, JsonMember{"entries", &Board::Entries},
            JsonMember{"origin", &Board::Origin}, JsonMember{"letters", &Board::Letters}};
    }
};

} // namespace

TEST(JsonExtensionsTest, WritesCompactJsonInDeclarationOrderWithNulls) {
    LogCapture log;
    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(Board{}, json));
    // An empty optional and a null pointer are written as null, while an empty list and an empty
    // 2D array are written as [].
    EXPECT_EQ(json, R"({"header":{"name":"unnamed","count":7,"note":null,"values":[]},)"
                    R"("entries":[],"origin":null,"letters":[]})");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonExtensionsTest, RecordsSurviveTheRoundTrip) {
    Board board;
    board.Header = {"first", 2, "a note", {1, 2}};
    board.Entries = {Entry{"second", 3, std::nullopt, {}}, Entry{}};
    board.Origin = std::make_shared<const std::vector<int>>(std::vector<int>{4, 5});
    // Two rows of three columns, indexed as (row, column): (0, 0) is the first letter of the first
    // row and (1, 2) the last of the second, as the text below shows.
    board.Letters = Array2D<char16_t>(2, 3, u'@');
    // One char16_t but two bytes in UTF-8, so it shows that a cell is measured in UTF-16 units and
    // not in bytes.
    board.Letters(0, 0) = u'Ñ';
    board.Letters(1, 2) = u'Z';

    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(board, json));
    EXPECT_NE(json.find(R"("letters":[["Ñ","@","@"],["@","@","Z"]])"), std::string::npos) << json;

    Board read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(json, read));
    EXPECT_EQ(read.Header, board.Header);
    EXPECT_EQ(read.Entries, board.Entries);
    // The pointers differ after a read, so the lists they point to are compared, once the pointer
    // is known not to be null.
    ASSERT_TRUE(read.Origin);
    EXPECT_EQ(*read.Origin, *board.Origin);
    EXPECT_EQ(read.Letters, board.Letters);
}

TEST(JsonExtensionsTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    Entry entry;
    ASSERT_TRUE(JsonExtensions::TryParseJson(R"({"extra":{"deep":[1]},"count":3})", entry));
    EXPECT_EQ(entry, (Entry{"unnamed", 3, std::nullopt, {}}));

    // List elements start from the defaults of Entry as well: the first lacks a count, the second
    // a name.
    std::vector<Entry> entries;
    ASSERT_TRUE(JsonExtensions::TryParseJson(R"([{"name":"a"},{"note":"n"}])", entries));
    EXPECT_EQ(entries, (std::vector<Entry>{{"a", 7, std::nullopt, {}}, {"unnamed", 7, "n", {}}}));
}

TEST(JsonExtensionsTest, EmptyTextIsFalseWithoutALog) {
    LogCapture log;
    // Filled with values other than the defaults, so the comparison below proves that a failed
    // read resets the target and does not leave it untouched.
    Entry entry{"kept?", 1, "x", {1}};
    EXPECT_FALSE(JsonExtensions::TryParseJson("", entry));
    EXPECT_EQ(entry, Entry{});
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonExtensionsTest, MalformedTextOrMismatchedTypesAreFalseWithOneLog) {
    const char* cases[] = {
        "[",                                   // not JSON
        R"({"header":{"count":"three"}})",     // a string for a number
        R"([1,2])",                            // an array for a record
        R"({"header":{},"letters":[["AB"]]})", // two characters for one
        R"({"letters":[[""]]})",               // none for one
        R"({"letters":[["A"],["B","C"]]})",    // rows of different lengths
        R"({"letters":["A"]})",                // a row that is no array
    };
    for (const char* text : cases) {
        LogCapture log;
        Board board;
        // Set away from its default of 7, so that the reset on failure can be seen.
        board.Header.Count = 99;
        EXPECT_FALSE(JsonExtensions::TryParseJson(text, board)) << text;
        EXPECT_EQ(board.Header, Entry{}) << text;
        EXPECT_EQ(log.Count(LogLevel::Exception), 1) << text;
        // With the count above, this shows that the single exception is the whole log, without a
        // second line of another level.
        EXPECT_EQ(log.Entries().size(), 1u) << text;
    }
}

TEST(JsonExtensionsTest, InvalidUtf8IsWrittenWithReplacementCharacters) {
    LogCapture log;
    std::string json;
    // A name cut in the middle of a letter, and a stray byte.
    ASSERT_TRUE(JsonExtensions::TryToJson(Entry{"Ni\xC3", 1, "\xFFok", {}}, json));
    // 0xC3 opens a two-byte letter that never ends, and 0xFF cannot occur in UTF-8. Each becomes
    // one U+FFFD, and the bytes around them stay as they were.
    EXPECT_EQ(json, "{\"name\":\"Ni\uFFFD\",\"count\":1,\"note\":\"\uFFFDok\",\"values\":[]}");
    EXPECT_TRUE(log.Entries().empty());
    Entry read;
    EXPECT_TRUE(JsonExtensions::TryParseJson(json, read)) << "what is written can be read";
}

TEST(JsonExtensionsTest, NullWhereAFieldCannotBeNoneKeepsItsDefault) {
    LogCapture log;
    Board board;
    ASSERT_TRUE(JsonExtensions::TryParseJson(
        R"({"header":{"name":null,"count":null,"note":null,"values":null},"entries":null,)"
        R"("origin":null,"letters":null})",
        board));
    // Null is a real value for the note and the origin, which may be empty. For the name, the
    // count and the values it means that the default stays, and it is not an error.
    EXPECT_EQ(board.Header, Entry{});
    EXPECT_TRUE(board.Entries.empty());
    EXPECT_FALSE(board.Origin);
    EXPECT_TRUE(log.Entries().empty());

    Entry entry;
    ASSERT_TRUE(JsonExtensions::TryParseJson(R"({"name":"kept","note":null,"count":2})", entry));
    EXPECT_EQ(entry, (Entry{"kept", 2, std::nullopt, {}})) << "field by field";
}

TEST(JsonExtensionsTest, NumbersThatDoNotFitTheirFieldReadAsItsDefaultWithOneLog) {
    struct Case {
        const char* json;
        Entry expected;
        // Rows that leave this out expect one warning; the last row sets it to 0.
        int logs = 1;
    };
    // Some values would look plausible if cut to 32 bits: 4294967396 is 2^32 + 100 and would
    // become 100, and 18446744073709551615 would become -1. Fractions are cut towards zero before
    // the range counts, so 2147483647.9 still fits and -0.5 reads as 0.
    const Case cases[] = {
        {R"({"count":1e10,"name":"a"})", {"a", 7, {}, {}}},
        {R"({"count":4294967396})", {}},
        {R"({"count":-2147483649})", {}},
        {R"({"count":-1e300})", {}},
        {R"({"count":18446744073709551615})", {}},
        {R"({"values":[1,2147483648,3]})", {}}, // a list is one field
        // Whole numbers at the ends of the range still fit.
        {R"({"count":-2147483648,"values":[2147483647,2147483647.9,-0.5]})",
         {"unnamed", -2147483648, {}, {2147483647, 2147483647, 0}},
         0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Entry entry;
        ASSERT_TRUE(JsonExtensions::TryParseJson(c.json, entry)) << c.json;
        EXPECT_EQ(entry, c.expected) << c.json;
        EXPECT_EQ(log.Count(LogLevel::Warning, "out of range"), c.logs) << c.json;
        EXPECT_EQ(log.Entries().size(), std::size_t(c.logs)) << c.json;
    }

    // Several in one read are one log line; the rest of the read is kept.
    LogCapture log;
    // Three numbers do not fit: 1e10, -1e10 and 9e99. They sit in different records and depths,
    // yet are counted together in one line.
    std::vector<Board> boards;
    ASSERT_TRUE(JsonExtensions::TryParseJson(
        R"([{"header":{"count":1e10},"entries":[{"count":-1e10,"name":"b"}],"origin":[9e99]},)"
        R"({"header":{"count":5}}])",
        boards));
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].Header.Count, 7);
    EXPECT_EQ(boards[0].Entries.at(0), (Entry{"b", 7, {}, {}}));
    // The list behind the pointer is a single field, so one bad number leaves the pointer at its
    // default, null.
    EXPECT_FALSE(boards[0].Origin);
    EXPECT_EQ(boards[1].Header.Count, 5);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "3 number(s) out of range"), 1);
}

// A cell that counts how many of its kind were made, to see what a read allocates.
struct CountedCell {
    // Counts default and copy constructions. The declared copy constructor suppresses the implicit
    // move constructor, so a cell that is moved is copied and counted too; assignments are not.
    static inline long long s_made = 0;
    CountedCell() { ++s_made; }
    CountedCell(const CountedCell&) { ++s_made; }
    CountedCell& operator=(const CountedCell&) = default;
};
// Accepts whatever value a cell has and leaves the cell alone, so a failure can only come from the
// shape of the array. The template spares the test from naming the JSON type.
template <class BasicJson> void from_json(const BasicJson&, CountedCell&) {}

struct Sheet {
    Array2D<CountedCell> Cells;
    static constexpr auto JsonMembers() { return std::tuple{JsonMember{"cells", &Sheet::Cells}}; }
};

TEST(JsonExtensionsTest, ATwoDimensionalArrayIsCheckedWholeBeforeItIsMade) {
    // One long row and many empty ones: made at the first row's width, n x n cells from a text
    // of about 5n bytes (n = 20000 would be 800 MB of letters from 140 KB).
    constexpr int n = 4000;
    // The text becomes one row of 4000 zeros followed by 3999 empty rows. Sized by its first row,
    // the array would take 4000 x 4000 = 16 million cells.
    std::string rows = "[[0";
    for (int i = 1; i < n; ++i)
        rows += ",0";
    rows += "]";
    for (int i = 1; i < n; ++i)
        rows += ",[]";
    rows += "]";
    LogCapture log;
    // The counter is static and outlives a test, so it is set to zero just before the read.
    CountedCell::s_made = 0;
    Sheet sheet;
    EXPECT_FALSE(JsonExtensions::TryParseJson(R"({"cells":)" + rows + "}", sheet));
    EXPECT_EQ(log.Count(LogLevel::Exception, "differ in length"), 1);
    EXPECT_LE(CountedCell::s_made, n) << "no more cells than the text holds";
}
