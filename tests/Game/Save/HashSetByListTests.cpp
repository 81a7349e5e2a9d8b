/*
 * Checks that a set paired with a list drops duplicates, keeps first-seen order and holds the same
 * values in both views.
 */
#include "Game/Save/HashSetByList.h"

#include <gtest/gtest.h>

#include <string>

using Halvane::Quillory::HashSetByList;
using Strings = std::vector<std::string>;

TEST(HashSetByListTest, BuildsFromACollectionWithoutDuplicatesInFirstSeenOrder) {
    HashSetByList<std::string> set(Strings{"b", "a", "b", "c", "a"});
    EXPECT_EQ(set.List(), (Strings{"b", "a", "c"}));
    EXPECT_EQ(set.Items().size(), 3u);
    EXPECT_TRUE(HashSetByList<std::string>().List().empty());
}

TEST(HashSetByListTest, AddingAValueAlreadyPresentChangesNeitherSetNorList) {
    HashSetByList<std::string> set(Strings{"bg_def"});
    // Two of these four calls bring a new value, so with the starting one the list ends at three
    // entries.
    set.Add("bg_sea");
    set.Add("bg_def");
    set.Add("bg_sea");
    set.Add("BG_SEA"); // text is compared case-sensitively
    EXPECT_EQ(set.List(), (Strings{"bg_def", "bg_sea", "BG_SEA"}));
    EXPECT_EQ(set.Items(), (std::unordered_set<std::string>{"bg_def", "bg_sea", "BG_SEA"}));
}
