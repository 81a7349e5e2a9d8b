/*
 * Checks the quote reader, which keeps no cache: a call reads the language's file again and
 * returns a list of its own.
 */
#include "ManagerTestFixture.h"

#include "Game/Managers/QuoteManager.h"

using Halvane::Quillory::Quote;
using Halvane::Quillory::QuoteManager;
using ManagerTests::ManagerTest;

using QuoteManagerTest = ManagerTest;

TEST_F(QuoteManagerTest, ReadsTrimmedQuotesAfreshOnEveryCall) {
    // The third column, "extra", is ignored.
    store.Put("Quotes/quote_en.txt", " Jesus wept. \tJohn 11:35 \nGod is love.\t1 John 4:8\textra");
    auto quotes = QuoteManager::GetQuotes("en");
    ASSERT_TRUE(quotes);
    EXPECT_EQ(*quotes,
              (std::vector<Quote>{{"Jesus wept.", "John 11:35"}, {"God is love.", "1 John 4:8"}}));

    // Emptying the returned list must not affect later calls.
    quotes->clear();
    store.Put("Quotes/quote_en.txt", "Pray without ceasing.\t1 Thessalonians 5:17");
    ASSERT_TRUE(QuoteManager::GetQuotes("en"));
    EXPECT_EQ(QuoteManager::GetQuotes("en")->size(), 1u);
    // One call before the file changed and two after it.
    EXPECT_EQ(store.Reads("Quotes/quote_en"), 3);
}

TEST_F(QuoteManagerTest, GivesNoneForAMissingOrMalformedFile) {
    EXPECT_FALSE(QuoteManager::GetQuotes("es"));
    // The first text ends in an empty line, the second starts with a line that has no tab; either
    // one costs the whole file.
    const std::string malformed[] = {"Jesus wept.\tJohn 11:35\n",
                                     "Jesus wept.\nGod is love.\t1 John 4:8"};
    for (const std::string& text : malformed) {
        store.Put("Quotes/quote_en.txt", text);
        EXPECT_FALSE(QuoteManager::GetQuotes("en")) << text;
    }
}
