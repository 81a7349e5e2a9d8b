// The JSON tree on SQLite: keys, subtree writes, the ordered index as writes reach it from
// every depth, guarded writes in their order, and what survives reopening.
#include "Engine/Services/JsonTree/SqliteJsonTreeStore.h"

#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace {

using Engine::JsonTreeError;
using Engine::SqliteJsonTreeStore;
using Engine::TreeIndex;
using Engine::TreePath;
using Engine::WriteOutcome;
using Json = nlohmann::json;

TreePath Path(const std::string& text) {
    auto path = TreePath::Parse(text);
    EXPECT_TRUE(path) << text;
    return path.value_or(TreePath());
}

TEST(TreePathTest, AcceptsOnlyFitKeys) {
    const struct {
        std::string text;
        bool fit;
    } cases[] = {
        {"leaderboard_v2/alltime/3f2a", true},
        {"/a/b/", true},
        {"ünïcode/名前", true},
        {"a.b/c-d_e~f", true},
        {"", true},
        {"a//b", false},
        {"a/./b", false},
        {"a/../b", false},
        {"a/\x01", false},
        {"a/\x7F", false},
        {"a/\xC3", false},         // cut UTF-8
        {"a/\xC0\xAF", false},     // overlong
        {"a/\xED\xA0\x80", false}, // surrogate
        {std::string(257, 'k'), false},
        {std::string(256, 'k'), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreePath::Parse(c.text).has_value(), c.fit) << c.text;
    std::string deep;
    for (int i = 0; i < 33; ++i)
        deep += "k/";
    EXPECT_FALSE(TreePath::Parse(deep));
    EXPECT_EQ(Path("/a/b/").Text(), "a/b");
}

class JsonTreeStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteJsonTreeStore> Open(std::vector<TreeIndex> indexes = {},
                                              bool keepBuilt = false) {
        return std::make_unique<SqliteJsonTreeStore>(folder.Root() / "tree.sqlite",
                                                     std::move(indexes), keepBuilt);
    }
    static Json Read(SqliteJsonTreeStore& store, const std::string& path) {
        return Json::parse(store.Read(Path(path)));
    }
    static std::vector<std::string> Top(SqliteJsonTreeStore& store, int limit) {
        std::vector<std::string> keys;
        const auto answer =
            nlohmann::ordered_json::parse(store.ReadLastByChild(Path("board"), "score", limit));
        for (const auto& [key, value] : answer.items())
            keys.push_back(key);
        return keys;
    }

    ServiceTests::ServiceTestFolder folder;
    const std::vector<TreeIndex> boardIndex{{Path("board"), "score"}};
};

TEST_F(JsonTreeStoreTest, AWriteReplacesExactlyItsSubtree) {
    auto store = Open();
    store->Write(Path("a"), {{"b", {{"c", 1}, {"d", "x"}}}, {"e", true}});
    store->Write(Path("a/b"), {{"f", 2}});
    EXPECT_EQ(Read(*store, "a"), Json({{"b", {{"f", 2}}}, {"e", true}}));
    store->Write(Path("a/e/deeper"), 3); // a leaf above turns into an object
    EXPECT_EQ(Read(*store, "a/e"), Json({{"deeper", 3}}));
    store->Write(Path("a/b"), nullptr); // null deletes
    EXPECT_EQ(Read(*store, "a"), Json({{"e", {{"deeper", 3}}}}));
    store->Write(Path("list"), Json::array({"x", "y"})); // arrays come back keyed by index
    EXPECT_EQ(Read(*store, "list"), Json({{"0", "x"}, {"1", "y"}}));
    store->Write(Path("ab"), 9); // a sibling whose name starts the same is not in "a"
    EXPECT_EQ(Read(*store, "a/e/deeper"), 3);
    EXPECT_EQ(Read(*store, "ab"), 9);
    EXPECT_EQ(Read(*store, "missing"), nullptr);
    EXPECT_THROW(store->Write(Path("a"), {{"bad/key", 1}}), JsonTreeError);
}

TEST_F(JsonTreeStoreTest, TheIndexFollowsWritesAtEveryDepth) {
    auto store = Open(boardIndex);
    store->Write(Path("board"),
                 {{"p", {{"score", 10}}}, {"q", {{"score", 20}}}, {"r", {{"n", 1}}}});
    EXPECT_EQ(Top(*store, 10), (std::vector<std::string>{"p", "q"})) << "r has no score";
    store->Write(Path("board/r"), {{"score", 15}, {"name", "R"}});
    store->Write(Path("board/p/score"), 30);
    store->Write(Path("board/q/name"), "Q"); // leaves q's score alone
    EXPECT_EQ(Top(*store, 10), (std::vector<std::string>{"r", "q", "p"}));
    EXPECT_EQ(Top(*store, 2), (std::vector<std::string>{"q", "p"}));
    store->Write(Path("board/p/score/x"), 1); // the score is no number any more
    store->Write(Path("board/q"), nullptr);
    EXPECT_EQ(Top(*store, 10), (std::vector<std::string>{"r"}));
    store->Write(Path(""), {{"board", {{"s", {{"score", 5}}}, {"t", {{"score", 5}}}}}});
    // Equal numbers: the greater key counts as higher.
    EXPECT_EQ(Top(*store, 1), (std::vector<std::string>{"t"}));
    EXPECT_EQ(Json::parse(store->ReadLastByChild(Path("board"), "score", 2)),
              Json({{"s", {{"score", 5}}}, {"t", {{"score", 5}}}}));
    EXPECT_THROW(store->ReadLastByChild(Path("board"), "name", 2), JsonTreeError);
}

TEST_F(JsonTreeStoreTest, IndexesAreBuiltOverWhatIsStoredAndDroppedWhenNoLongerDeclared) {
    Open()->Write(Path("board"), {{"p", {{"score", 1}}}, {"q", {{"score", 2}}}});
    EXPECT_EQ(Top(*Open(boardIndex), 5), (std::vector<std::string>{"p", "q"}));
    // Written while nobody kept the index: it must be built anew when declared again.
    Open()->Write(Path("board/p/score"), 3);
    EXPECT_EQ(Top(*Open(boardIndex), 5), (std::vector<std::string>{"q", "p"}));
    // An embedded store keeps what was declared in earlier runs, and can declare more.
    auto store = Open({}, true);
    EXPECT_TRUE(store->IsIndexed(Path("board"), "score"));
    store->DeclareIndex({Path("board"), "rank"});
    EXPECT_TRUE(store->IsIndexed(Path("board"), "rank"));
}

TEST_F(JsonTreeStoreTest, WhatIsReadBackIsTheStoredFormOfWhatWasWritten) {
    auto store = Open();
    const Engine::TreeJson values[] = {
        {{"a", Engine::TreeJson::array({1, nullptr, {{"b", Engine::TreeJson::object()}}, "x"})}},
        {{"a", nullptr}, {"b", {{"c", Engine::TreeJson::object()}}}},
        Engine::TreeJson::array(),
        "text",
    };
    for (const auto& value : values) {
        store->Write(Path("v"), value);
        EXPECT_EQ(Read(*store, "v"), Json(Engine::StoredForm(value))) << value.dump();
    }
}

// Admits a write while its table of written paths holds fewer than `allowed` rows.
class CountingGuard : public Engine::WriteGuard {
public:
    explicit CountingGuard(int allowed) : m_allowed(allowed) {}
    std::vector<std::string> LockNames() const override { return {"written"}; }
    bool Admit(Engine::SqlSession& session, const TreePath&, const Engine::TreeJson&) override {
        int rows = 0;
        session.Execute("SELECT count(*) FROM written", {}, [&](const Engine::SqlRow& row) {
            rows = std::stoi(std::string(row.Text(0)));
        });
        return rows < m_allowed;
    }
    void Written(Engine::SqlSession& session, const TreePath& path,
                 const Engine::TreeJson&) override {
        session.Execute("INSERT INTO written VALUES (?)", {path.Text()});
    }

private:
    int m_allowed;
};

TEST_F(JsonTreeStoreTest, AGuardDecidesInsideTheWritesTransaction) {
    auto store = Open();
    store->Maintain(
        [](Engine::SqlSession& session) { session.Execute("CREATE TABLE written (path TEXT)"); });
    auto guard = std::make_shared<CountingGuard>(2);
    EXPECT_EQ(store->Write(Path("a"), 1, guard), WriteOutcome::Written);
    EXPECT_EQ(store->Write(Path("b"), 2, guard), WriteOutcome::Written);
    EXPECT_EQ(store->Write(Path("a"), 3, guard), WriteOutcome::Refused);
    EXPECT_EQ(Read(*store, ""), Json({{"a", 1}, {"b", 2}}));
    // What the guard keeps is stored with the tree.
    store.reset();
    store = Open();
    EXPECT_EQ(store->Write(Path("c"), 4, guard), WriteOutcome::Refused);
    EXPECT_EQ(store->Write(Path("c"), 4), WriteOutcome::Written);
}

TEST_F(JsonTreeStoreTest, WritesToOnePathAreDoneInTheOrderTheyCame) {
    auto store = Open();
    std::mutex mutex;
    std::vector<int> done;
    for (int i = 0; i < 300; ++i)
        store->WriteAsync(Path("p"), i, nullptr, [&, i](std::exception_ptr failure, WriteOutcome) {
            EXPECT_FALSE(failure);
            std::lock_guard lock(mutex);
            done.push_back(i);
        });
    store.reset(); // commits what is queued first
    ASSERT_EQ(done.size(), 300u);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(Read(*Open(), "p"), 299);
}

TEST_F(JsonTreeStoreTest, OneProcessOwnsTheFile) {
    auto store = Open();
    // The lock is per open file, so a second store in this process is refused like another
    // process would be.
    EXPECT_THROW(Open(), Engine::SqlError);
    store.reset();
    EXPECT_NO_THROW(Open());
}

} // namespace
