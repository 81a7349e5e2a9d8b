#include "Game/Common/ShuffleExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Halvane::Quillory::ShuffleExtensions;
using Halvane::Quillory::SystemRandom;

namespace {

std::string Shuffled(std::string text) {
    ShuffleExtensions::Shuffle(text);
    return text;
}

} // namespace

TEST(ShuffleExtensionsTests, SmallListsFollowTheFixedExchanges) {
    const std::pair<std::string, std::set<std::string>> cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"ab", {"ba"}},
        {"abc", {"bca"}},
        // Only the partner of the first element is drawn (b or c); (1, 2) and (2, 3) follow.
        {"abcd", {"bcda", "cadb"}},
    };
    for (const auto& [input, outcomes] : cases) {
        std::set<std::string> seen;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SystemRandom::Seed(seed);
            seen.insert(Shuffled(input));
        }
        EXPECT_EQ(seen, outcomes) << input;
    }
}

TEST(ShuffleExtensionsTests, ListsOfFewerThanTwoDrawNothing) {
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{42}}) {
        SystemRandom::Seed(9);
        const int expected = SystemRandom::Next(0, 1 << 30);
        SystemRandom::Seed(9);
        const std::vector<int> before = list;
        ShuffleExtensions::Shuffle(list);
        EXPECT_EQ(list, before);
        EXPECT_EQ(SystemRandom::Next(0, 1 << 30), expected);
    }
}

TEST(ShuffleExtensionsTests, NoElementKeepsItsPlaceInThePassThatVisitsIt) {
    // Each pass moves a new element to position p from further on, so position 0 never keeps its
    // element and a text buffer keeps its letters.
    std::u16string letters = u"ÑABCDEFGHIJ";
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        SystemRandom::Seed(seed);
        std::u16string shuffled = letters;
        ShuffleExtensions::Shuffle(shuffled);
        EXPECT_NE(shuffled[0], letters[0]);
        std::u16string sorted = shuffled, original = letters;
        std::ranges::sort(sorted);
        std::ranges::sort(original);
        EXPECT_EQ(sorted, original);
    }
}
