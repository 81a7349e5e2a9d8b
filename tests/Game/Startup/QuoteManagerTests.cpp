/*
 * Checks how quote files become quotes: one per line, text and reference parted by a tab. A store
 * in memory supplies the files and counts the reads.
 */
#include "Game/ManagerTestFixture.h"

#include "Game/Startup/QuoteManager.h"

#include "Engine/Core/Log.h"

using Halvane::Quillory::Quote;
using Halvane::Quillory::QuoteManager;
using ManagerTests::ManagerTest;

using QuoteManagerTest = ManagerTest;

TEST_F(QuoteManagerTest, ReadsTrimmedQuotesAfreshOnEveryCall) {
    // Spaces around both fields are dropped, and so is a third field such as "extra".
    store.Put("Quotes/quote_en.txt", " Jesus wept. \tJohn 11:35 \nGod is love.\t1 John 4:8\textra");
    auto quotes = QuoteManager::GetQuotes("en");
    ASSERT_TRUE(quotes);
    EXPECT_EQ(*quotes,
              (std::vector<Quote>{{"Jesus wept.", "John 11:35"}, {"God is love.", "1 John 4:8"}}));

    // The list is the caller's own, so clearing it doesn't touch later results.
    quotes->clear();
    store.Put("Quotes/quote_en.txt", "Pray without ceasing.\t1 Thessalonians 5:17");
    ASSERT_TRUE(QuoteManager::GetQuotes("en"));
    EXPECT_EQ(QuoteManager::GetQuotes("en")->size(), 1u);
    // One read for each of the three GetQuotes calls; nothing is cached.
    EXPECT_EQ(store.Reads("Quotes/quote_en"), 3);
}

TEST_F(QuoteManagerTest, GivesNoneForAMissingFileAndSkipsMalformedLines) {
    // A missing file gives no list at all, which differs from an empty one.
    EXPECT_FALSE(QuoteManager::GetQuotes("es"));
    struct Case {
        std::string text;
        int skipped;
    };
    // A final line break adds no line, but an empty line at the start counts as malformed. The
    // "\r" of a Windows line end and no-break spaces are trimmed like other spaces.
    const Case cases[] = {
        {"Jesus wept.\tJohn 11:35\n", 0},
        {"Jesus wept.\tJohn 11:35\r\nPray always.\n", 1},
        {"Pray always.\nJesus wept.\tJohn 11:35", 1},
        {"\nJesus wept.\t\u00A0John 11:35\u00A0", 1},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts its count at 0.
        Engine::LogCapture log;
        store.Put("Quotes/quote_en.txt", c.text);
        const auto quotes = QuoteManager::GetQuotes("en");
        ASSERT_TRUE(quotes) << c.text;
        EXPECT_EQ(*quotes, (std::vector<Quote>{{"Jesus wept.", "John 11:35"}})) << c.text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "is skipped"), c.skipped) << c.text;
    }
}
