// The memory of ordered answers against a model of the board: after every write, what it
// answers is what the storage would, unless it asks for the storage's answer first.
#include "TopQueryCache.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace ServerTests {
namespace {

using Engine::TreeJson;
using Engine::TreePath;
using Quillory::Server::TopQueryCache;

// The board as the storage holds it, answering as ReadLastByChild does.
class Board {
public:
    void Set(const std::string& key, std::optional<int> score) {
        if (score)
            m_scores[key] = *score;
        else
            m_scores.erase(key);
    }
    std::string Top(int limit) const {
        std::vector<std::pair<int, std::string>> order;
        for (const auto& [key, score] : m_scores)
            order.emplace_back(score, key);
        std::sort(order.begin(), order.end());
        if (int(order.size()) > limit)
            order.erase(order.begin(), order.end() - limit);
        TreeJson answer = TreeJson::object();
        for (const auto& [score, key] : order)
            answer[key] = Record(score);
        return answer.dump();
    }
    static TreeJson Record(int score) {
        return {{"score", score}, {"data", {{"username", "N"}, {"type", 0}}}};
    }

private:
    std::map<std::string, int> m_scores;
};

// The children in their order, each with its value whatever the order of its members.
std::vector<std::pair<std::string, nlohmann::json>> Listed(const std::string& answer) {
    std::vector<std::pair<std::string, nlohmann::json>> children;
    const TreeJson parsed = TreeJson::parse(answer);
    for (const auto& [key, value] : parsed.items())
        children.emplace_back(key, nlohmann::json(value));
    return children;
}

TEST(TopQueryCacheTest, AnswersWhatTheStorageWouldThroughEveryWrite) {
    const TreePath board = *TreePath::Parse("leaderboard_v2/alltime");
    const TopQueryCache::Query query{board, "score", 5};
    std::mt19937 random(7);
    for (int children : {3, 12, 40}) {
        TopQueryCache cache;
        Board stored;
        auto clock = TopQueryCache::Clock::time_point() + std::chrono::hours(1);
        int reads = 0;
        for (int step = 0; step < 3000; ++step) {
            const std::string key = "k" + std::to_string(random() % children);
            std::optional<int> score;
            if (random() % 8 != 0)
                score = int(random() % 50); // ties come often
            stored.Set(key, score);
            cache.Written(*board.Child(key), score ? Board::Record(*score) : TreeJson(nullptr));
            clock += std::chrono::milliseconds(random() % 30);
            TopQueryCache::Lookup lookup = cache.Find(query, clock);
            if (lookup.read) {
                ++reads;
                auto answer = cache.Keep(query, stored.Top(TopQueryCache::Depth(query.limit)),
                                         lookup.ticket, clock);
                ASSERT_EQ(Listed(*answer), Listed(stored.Top(query.limit)))
                    << children << " children, step " << step;
            } else {
                ASSERT_EQ(Listed(*lookup.answer), Listed(stored.Top(query.limit)))
                    << children << " children, step " << step;
            }
        }
        // Read again only when children left or the answer grew old, not at every write.
        EXPECT_LT(reads, 600) << children << " children";
    }
}

TEST(TopQueryCacheTest, ChangesItCannotApplyAreReadAgainWithinTheInterval) {
    const TreePath board = *TreePath::Parse("board");
    const TopQueryCache::Query query{board, "score", 2};
    TopQueryCache cache;
    Board stored;
    stored.Set("a", 1);
    stored.Set("b", 2);
    auto clock = TopQueryCache::Clock::time_point() + std::chrono::hours(1);
    TopQueryCache::Lookup first = cache.Find(query, clock);
    ASSERT_TRUE(first.read);
    ASSERT_FALSE(first.answer);
    cache.Keep(query, stored.Top(4), first.ticket, clock);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases{
        {"another process's write, value unknown", [&] { cache.Changed(*board.Child("a")); }},
        {"a write below a child", [&] { cache.Changed(*TreePath::Parse("board/a/score")); }},
        {"a write above the board", [&] { cache.Written(TreePath(), TreeJson::object()); }},
    };
    for (const Case& c : cases) {
        c.change();
        // The kept answer goes on for a moment, then one reader reads it again.
        TopQueryCache::Lookup soon = cache.Find(query, clock + std::chrono::milliseconds(10));
        EXPECT_FALSE(soon.read) << c.what;
        EXPECT_TRUE(soon.answer) << c.what;
        clock += TopQueryCache::k_refreshInterval;
        TopQueryCache::Lookup later = cache.Find(query, clock);
        EXPECT_TRUE(later.read) << c.what;
        EXPECT_FALSE(cache.Find(query, clock).read) << c.what << ": a second reader";
        cache.Keep(query, stored.Top(4), later.ticket, clock);
        EXPECT_FALSE(cache.Find(query, clock + std::chrono::milliseconds(1)).read) << c.what;
    }
    // While the changes of other processes cannot be followed, nothing is kept.
    cache.SetFollowing(false);
    TopQueryCache::Lookup unfollowed = cache.Find(query, clock);
    EXPECT_TRUE(unfollowed.read);
    EXPECT_FALSE(unfollowed.answer);
    cache.Keep(query, stored.Top(4), unfollowed.ticket, clock);
    EXPECT_FALSE(cache.Find(query, clock).answer);
}

} // namespace
} // namespace ServerTests
