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

struct Entry {
    std::string Name = "unnamed";
    int Count = 7;
    std::optional<std::string> Note;
    std::vector<int> Values;

    bool operator==(const Entry&) const = default;

    static constexpr auto JsonMembers() {
        return std::tuple{JsonMember{"name", &Entry::Name}, JsonMember{"count", &Entry::Count},
                          JsonMember{"note", &Entry::Note}, JsonMember{"values", &Entry::Values}};
    }
};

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
    EXPECT_EQ(json, R"({"header":{"name":"unnamed","count":7,"note":null,"values":[]},)"
                    R"("entries":[],"origin":null,"letters":[]})");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonExtensionsTest, RecordsSurviveTheRoundTrip) {
    Board board;
    board.Header = {"first", 2, "a note", {1, 2}};
    board.Entries = {Entry{"second", 3, std::nullopt, {}}, Entry{}};
    board.Origin = std::make_shared<const std::vector<int>>(std::vector<int>{4, 5});
    board.Letters = Array2D<char16_t>(2, 3, u'@');
    board.Letters(0, 0) = u'Ñ';
    board.Letters(1, 2) = u'Z';

    std::string json;
    ASSERT_TRUE(JsonExtensions::TryToJson(board, json));
    EXPECT_NE(json.find(R"("letters":[["Ñ","@","@"],["@","@","Z"]])"), std::string::npos) << json;

    Board read;
    ASSERT_TRUE(JsonExtensions::TryParseJson(json, read));
    EXPECT_EQ(read.Header, board.Header);
    EXPECT_EQ(read.Entries, board.Entries);
    ASSERT_TRUE(read.Origin);
    EXPECT_EQ(*read.Origin, *board.Origin);
    EXPECT_EQ(read.Letters, board.Letters);
}

TEST(JsonExtensionsTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    Entry entry;
    ASSERT_TRUE(JsonExtensions::TryParseJson(R"({"extra":{"deep":[1]},"count":3})", entry));
    EXPECT_EQ(entry, (Entry{"unnamed", 3, std::nullopt, {}}));

    std::vector<Entry> entries;
    ASSERT_TRUE(JsonExtensions::TryParseJson(R"([{"name":"a"},{"note":"n"}])", entries));
    EXPECT_EQ(entries, (std::vector<Entry>{{"a", 7, std::nullopt, {}}, {"unnamed", 7, "n", {}}}));
}

TEST(JsonExtensionsTest, EmptyTextIsFalseWithoutALog) {
    LogCapture log;
    Entry entry{"kept?", 1, "x", {1}};
    EXPECT_FALSE(JsonExtensions::TryParseJson("", entry));
    EXPECT_EQ(entry, Entry{});
    EXPECT_TRUE(log.Entries().empty());
}

TEST(JsonExtensionsTest, MalformedTextOrMismatchedTypesAreFalseWithOneLog) {
    const char* cases[] = {
        "[",                                   // not JSON
        R"({"header":{"count":"three"}})",     // a string for a number
        R"({"header":{"count":null}})",        // null for a value that cannot be none
        R"([1,2])",                            // an array for a record
        R"({"header":{},"letters":[["AB"]]})", // two characters for one
        R"({"letters":[[""]]})",               // none for one
        R"({"letters":[["A"],["B","C"]]})",    // rows of different lengths
        R"({"letters":["A"]})",                // a row that is no array
    };
    for (const char* text : cases) {
        LogCapture log;
        Board board;
        board.Header.Count = 99;
        EXPECT_FALSE(JsonExtensions::TryParseJson(text, board)) << text;
        EXPECT_EQ(board.Header, Entry{}) << text;
        EXPECT_EQ(log.Count(LogLevel::Exception), 1) << text;
        EXPECT_EQ(log.Entries().size(), 1u) << text;
    }
}

TEST(JsonExtensionsTest, TextThatCannotBeWrittenIsFalseWithOneLog) {
    LogCapture log;
    std::string json = "previous";
    EXPECT_FALSE(JsonExtensions::TryToJson(Entry{"\xFF", 1, {}, {}}, json));
    EXPECT_TRUE(json.empty());
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
}
