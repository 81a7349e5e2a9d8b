/*
 * Maps a JSON tree onto SQL rows: a value is flattened into one row per leaf, and a read rebuilds
 * it from the rows in its subtree's range of paths. A write first asks its guard, then deletes the
 * leaves that the new value does not hold, stores the others and brings the numbers in tree_order
 * up to date; ordered reads join those numbers with the leaves. Threads share the list of declared
 * indexes. Prepare must have created the tables before the other operations run, and since none of
 * them opens a transaction, a change is atomic only within the caller's.
 */
#include "Engine/Services/JsonTree/SqlJsonTree.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

namespace Engine {

namespace {

using Kind = JsonTreeError::Kind;

// The WHERE clause and parameters that select the leaves of a subtree.
struct Range {
    std::string where;
    std::vector<std::string> bounds;
};

// For "a/b" this selects the row "a/b" itself, which exists when the value there is a plain one,
// and the paths from "a/b/" up to but excluding "a/b0". So "a/b/c" is in, while "a/b-x" and "a/b0"
// are out.
Range SubtreeRange(const TreePath& path) {
    if (path.IsRoot())
        return {"1 = 1", {}};
    return {"(path = ? OR (path >= ? AND path < ?))",
            {path.Text(), path.Text() + "/", path.Text() + "0"}};
}

// The text parameters are views into texts, so those strings must outlive the Execute call that
// uses them.
std::vector<SqlValue> Parameters(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

// The keys of a stored path below `base` (whose text is given).
std::vector<std::string_view> KeysBelow(std::string_view leafPath, std::string_view base) {
    std::vector<std::string_view> keys;
    std::string_view rest = leafPath;
    // With base "a/b", the leaf "a/b/c/d" gives the keys c and d, and the leaf "a/b" gives none.
    // The root's text is empty and has no slash after it to skip. The keys are views into
    // leafPath.
    if (!base.empty())
        rest =
            leafPath.size() > base.size() ? leafPath.substr(base.size() + 1) : std::string_view();
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        keys.push_back(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return keys;
}

// Puts a leaf into the value being rebuilt from the rows of a subtree.
void PlaceLeaf(TreeJson& root, const std::vector<std::string_view>& keys, std::string_view value) {
    TreeJson* node = &root;
    for (std::string_view key : keys) {
        // A key that is new to its object starts as null and becomes an object on the next turn if
        // more keys follow. Without keys, the leaf becomes the whole value.
        if (!node->is_object())
            *node = TreeJson::object();
        node = &(*node)[std::string(key)];
    }
    *node = TreeJson::parse(value);
}

// Nulls, empty objects and empty arrays add no leaf, which is how writing them turns into a
// deletion. [5, null, 7] at "a" gives the rows a/0 and a/2, so positions survive a gap. A plain
// value at the root gets the empty path.
void Flatten(const std::string& path, const TreeJson& value,
             std::vector<std::pair<std::string, std::string>>& leaves) {
    auto childPath = [&](const std::string& key) { return path.empty() ? key : path + "/" + key; };
    if (value.is_object()) {
        for (const auto& [key, child] : value.items())
            Flatten(childPath(key), child, leaves);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            Flatten(childPath(std::to_string(i)), value[i], leaves);
    } else if (!value.is_null()) {
        leaves.emplace_back(path, value.dump());
    }
}

void CheckKeys(const TreeJson& value, std::size_t depth) {
    if (!value.is_object() && !value.is_array())
        return;
    // depth counts the keys above this value. At the limit a plain value still fits, but an object
    // or array is refused even when it is empty. Array positions use up depth like keys do, though
    // they are not passed to CheckKey.
    if (depth >= TreePath::k_maxDepth)
        throw JsonTreeError(Kind::BadValue, "the value nests deeper than " +
                                                std::to_string(TreePath::k_maxDepth) + " keys");
    if (value.is_array()) {
        for (const auto& child : value)
            CheckKeys(child, depth + 1);
        return;
    }
    for (const auto& [key, child] : value.items()) {
        if (std::string why = TreePath::CheckKey(key); !why.empty())
            throw JsonTreeError(Kind::BadValue, "in the value, " + why);
        CheckKeys(child, depth + 1);
    }
}

// A missing value, or a number written as a string, gives no number, and its child then gets no
// row in tree_order. Integers beyond 2^53 may be rounded, so close neighbours can become ties.
std::optional<double> NumberOf(const TreeJson* value) {
    if (value && value->is_number())
        return value->get<double>();
    return std::nullopt;
}

} // namespace

SqlJsonTree::SqlJsonTree(std::vector<TreeIndex> indexes) : m_indexes(std::move(indexes)) {}

void SqlJsonTree::Prepare(SqlSession& session, bool keepBuilt) {
    const bool postgres = session.IsPostgres();
    // PostgreSQL compares text by the locale unless told to compare bytes.
    const std::string text = postgres ? "TEXT COLLATE \"C\"" : "TEXT";
    const std::string number = postgres ? "DOUBLE PRECISION" : "REAL";
    // SQLite keeps such a table sorted by its primary key, so a range of paths is read straight
    // from it without a second lookup per row.
    const std::string withoutRowid = postgres ? "" : " WITHOUT ROWID";
    session.Execute("CREATE TABLE IF NOT EXISTS tree_leaves (path " + text +
                    " PRIMARY KEY, value TEXT NOT NULL)" + withoutRowid);
    session.Execute("CREATE TABLE IF NOT EXISTS tree_order (parent " + text + ", child_key " +
                    text + ", child " + text + ", number " + number +
                    " NOT NULL, PRIMARY KEY (parent, child_key, child))" + withoutRowid);
    // The column order follows the filter and the ordering in ReadLastByChild, so the database can
    // take the highest numbers from one end of this index instead of sorting all the children.
    session.Execute("CREATE INDEX IF NOT EXISTS tree_order_by_number "
                    "ON tree_order (parent, child_key, number, child)");
    session.Execute("CREATE TABLE IF NOT EXISTS tree_indexes (parent " + text + ", child_key " +
                    text + ", PRIMARY KEY (parent, child_key))" + withoutRowid);
    // The rows are collected first and acted on afterwards, so that no other statement runs on the
    // session while this query is still delivering.
    std::vector<TreeIndex> built;
    session.Execute("SELECT parent, child_key FROM tree_indexes", {}, [&](const SqlRow& row) {
        if (auto parent = TreePath::Parse(row.Text(0)))
            built.push_back({std::move(*parent), std::string(row.Text(1))});
    });
    auto declared = [&](const TreeIndex& index) { return IsIndexed(index.parent, index.childKey); };
    for (const TreeIndex& index : built) {
        if (keepBuilt && !declared(index)) {
            // declared() takes a shared lock on the same mutex and has to finish before this line:
            // one thread cannot hold a shared_mutex both ways.
            std::unique_lock lock(m_indexesMutex);
            m_indexes.push_back(index);
        } else if (!declared(index)) {
            // Both tables must lose their rows. If the entry in tree_indexes stayed, a later
            // Prepare that declares the index again would take the outdated numbers for a finished
            // index.
            for (const char* table : {"tree_order", "tree_indexes"})
                session.Execute(std::string("DELETE FROM ") + table +
                                    " WHERE parent = ? AND child_key = ?",
                                {index.parent.Text(), index.childKey});
        }
    }
    // Indexes adopted above are in built as well and are not built twice; what remains are
    // declared indexes without an entry in tree_indexes.
    for (const TreeIndex& index : std::vector<TreeIndex>(m_indexes))
        if (std::ranges::none_of(built, [&](const TreeIndex& b) {
                return b.parent == index.parent && b.childKey == index.childKey;
            }))
            BuildIndex(session, index);
}

void SqlJsonTree::AddIndex(SqlSession& session, const TreeIndex& index) {
    if (IsIndexed(index.parent, index.childKey))
        return;
    // The index joins the list only after its build succeeded, so a failing build leaves it
    // undeclared. The exclusive lock is held just for the insertion, which lets readers check the
    // list during a long build.
    BuildIndex(session, index);
    std::unique_lock lock(m_indexesMutex);
    m_indexes.push_back(index);
}

void SqlJsonTree::BuildIndex(SqlSession& session, const TreeIndex& index) const {
    // Rows left for this index have to go first, because the plain INSERT below fails on a child
    // that already has one.
    session.Execute("DELETE FROM tree_order WHERE parent = ? AND child_key = ?",
                    {index.parent.Text(), index.childKey});
    Range range = SubtreeRange(index.parent);
    std::vector<std::pair<std::string, double>> numbers;
    session.Execute("SELECT path, value FROM tree_leaves WHERE " + range.where,
                    Parameters(range.bounds), [&](const SqlRow& row) {
                        auto keys = KeysBelow(row.Text(0), index.parent.Text());
                        // The number lies exactly two keys below the parent. For the parent
                        // "scores" and the child key "points", scores/ann/points counts, while
                        // scores/ann and scores/ann/points/x do not.
                        if (keys.size() != 2 || keys[1] != index.childKey)
                            return;
                        TreeJson value = TreeJson::parse(row.Text(1));
                        if (auto n = NumberOf(&value))
                            numbers.emplace_back(std::string(keys[0]), *n);
                    });
    for (const auto& [child, n] : numbers)
        session.Execute("INSERT INTO tree_order VALUES (?, ?, ?, ?)",
                        {index.parent.Text(), index.childKey, child, n});
    // This entry marks the index as built, so the next Prepare keeps its numbers instead of
    // reading every leaf below the parent again.
    session.Execute("INSERT INTO tree_indexes VALUES (?, ?)",
                    {index.parent.Text(), index.childKey});
}

bool SqlJsonTree::IsIndexed(const TreePath& path, std::string_view childKey) const {
    std::shared_lock lock(m_indexesMutex);
    return std::ranges::any_of(m_indexes, [&](const TreeIndex& index) {
        return index.parent == path && index.childKey == childKey;
    });
}

std::string SqlJsonTree::Read(SqlSession& session, const TreePath& path) const {
    Range range = SubtreeRange(path);
    TreeJson value;
    std::size_t leaves = 0;
    session.Execute(
        "SELECT path, value FROM tree_leaves WHERE " + range.where + " LIMIT ?",
        [&] {
            auto parameters = Parameters(range.bounds);
            // One row beyond the maximum is requested: it tells a value of exactly k_maxLeavesRead
            // leaves, which is answered, from a larger one, without reading the rest. The extra
            // row is counted but not placed.
            parameters.emplace_back(std::int64_t(JsonTreeStore::k_maxLeavesRead + 1));
            return parameters;
        }(),
        [&](const SqlRow& row) {
            if (++leaves <= JsonTreeStore::k_maxLeavesRead)
                PlaceLeaf(value, KeysBelow(row.Text(0), path.Text()), row.Text(1));
        });
    if (leaves > JsonTreeStore::k_maxLeavesRead)
        throw JsonTreeError(Kind::TooLarge,
                            "the value at /" + path.Text() +
                                " is too large to read at once; ask for an ordered, limited query");
    // When no row matched, value is still null and the answer is the text "null".
    return value.dump();
}

std::string SqlJsonTree::ReadLastByChild(SqlSession& session, const TreePath& path,
                                         std::string_view childKey, int limit) const {
    if (!IsIndexed(path, childKey))
        throw JsonTreeError(Kind::NotIndexed, "the children of /" + path.Text() +
                                                  " have no index on \"" + std::string(childKey) +
                                                  "\"");
    // Stored paths have no leading slash, so children of the root are matched by their bare key.
    const std::string prefix = path.IsRoot() ? "" : path.Text() + "/";
    struct Child {
        double number;
        TreeJson value;
    };
    std::map<std::string, Child> children;
    std::size_t leaves = 0;
    // The inner query picks the children, and the join fetches their leaves: child ann of scores
    // matches the paths from scores/ann/ up to but excluding scores/ann0. The limit therefore
    // counts children, not rows. A negative limit is raised to 0, since SQLite would take it as no
    // limit at all.
    session.Execute(
        "SELECT o.child, o.number, l.path, l.value FROM "
        "(SELECT child, number FROM tree_order WHERE parent = ? AND child_key = ? "
        "ORDER BY number DESC, child DESC LIMIT ?) AS o "
        "JOIN tree_leaves AS l ON l.path >= ? || o.child || '/' AND l.path < ? || o.child || '0'",
        {path.Text(), childKey, std::int64_t(std::max(limit, 0)), prefix, prefix},
        [&](const SqlRow& row) {
            // Later rows are only counted, which bounds the memory used; the error is raised once
            // the query has ended.
            if (++leaves > JsonTreeStore::k_maxLeavesRead)
                return;
            std::string child(row.Text(0));
            Child& entry = children[child];
            entry.number = std::stod(std::string(row.Text(1)));
            PlaceLeaf(entry.value, KeysBelow(row.Text(2), prefix + child), row.Text(3));
        });
    if (leaves > JsonTreeStore::k_maxLeavesRead)
        throw JsonTreeError(Kind::TooLarge, "the children asked for are too large to read at once");
    // The outer query promises no row order and the map sorts by key, so the order by number is
    // made here, with equal numbers sorted by key. TreeJson keeps insertion order, which carries
    // it into the answer. Pointers avoid copying the values and stay valid because map entries do
    // not move.
    std::vector<std::pair<const std::string, Child>*> order;
    for (auto& entry : children)
        order.push_back(&entry);
    std::ranges::sort(order, [](const auto* a, const auto* b) {
        return a->second.number != b->second.number ? a->second.number < b->second.number
                                                    : a->first < b->first;
    });
    TreeJson answer = TreeJson::object();
    for (auto* entry : order)
        answer[entry->first] = std::move(entry->second.value);
    return answer.dump();
}

void SqlJsonTree::CheckValue(const TreePath& path, const TreeJson& value) const {
    // The path's own keys count towards the depth, so a value that fits at a short path can be
    // refused at a longer one.
    CheckKeys(value, path.Keys().size());
}

WriteOutcome SqlJsonTree::Write(SqlSession& session, const TreePath& path, const TreeJson& value,
                                WriteGuard* guard) const {
    // The guard decides before any leaf is touched, so a refused write can share a transaction
    // with others that are committed.
    if (guard && !guard->Admit(session, path, value))
        return WriteOutcome::Refused;
    std::vector<std::pair<std::string, std::string>> leaves;
    Flatten(path.Text(), value, leaves);
    // Several rows per statement: fewer round trips to a database server.
    constexpr std::size_t k_rowsPerInsert = 64;
    // What goes: the leaves of the subtree that the value does not hold again (the others are
    // replaced in place, which keeps the rows of a record that is written again and again
    // where they are), and a leaf above the path, which turns into the object that holds the
    // new value.
    Range gone = SubtreeRange(path);
    if (!path.IsRoot()) {
        // For the path a/b/c the list becomes "", "a" and "a/b". The empty text stands for a plain
        // value at the root. The path itself is already covered by the subtree's range.
        std::string ancestor;
        gone.where += " OR path IN (?";
        gone.bounds.push_back(ancestor);
        for (std::size_t depth = 1; depth < path.Keys().size(); ++depth) {
            ancestor += (depth > 1 ? "/" : "") + path.Keys()[depth - 1];
            gone.where += ", ?";
            gone.bounds.push_back(ancestor);
        }
        gone.where += ")";
    }
    // No new leaf is an ancestor; so written, each side of the OR can be found by the index.
    if (!leaves.empty() && leaves.size() <= k_rowsPerInsert) {
        // The parentheses are needed because AND binds tighter than OR: without them the exclusion
        // would miss the subtree part, and the rows to be kept would be deleted. With more than
        // k_rowsPerInsert leaves the exclusion is left out, and the whole subtree is deleted and
        // inserted anew.
        gone.where = "(" + gone.where + ") AND path NOT IN (?";
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            gone.where += i ? ", ?" : "";
            gone.bounds.push_back(leaves[i].first);
        }
        gone.where += ")";
    }
    session.Execute("DELETE FROM tree_leaves WHERE " + gone.where, Parameters(gone.bounds));
    for (std::size_t first = 0; first < leaves.size(); first += k_rowsPerInsert) {
        // 130 leaves make three statements, of 64, 64 and 2 rows. The conflict clause updates the
        // leaves that the deletion spared.
        std::size_t last = std::min(leaves.size(), first + k_rowsPerInsert);
        std::string sql = "INSERT INTO tree_leaves (path, value) VALUES ";
        std::vector<SqlValue> parameters;
        for (std::size_t i = first; i < last; ++i) {
            sql += i > first ? ", (?, ?)" : "(?, ?)";
            parameters.emplace_back(leaves[i].first);
            parameters.emplace_back(leaves[i].second);
        }
        session.Execute(sql + " ON CONFLICT (path) DO UPDATE SET value = excluded.value",
                        parameters);
    }
    UpdateOrder(session, path, value);
    if (guard)
        guard->Written(session, path, value);
    return WriteOutcome::Written;
}

void SqlJsonTree::UpdateOrder(SqlSession& session, const TreePath& path,
                              const TreeJson& value) const {
    // The list is read without its lock, which relies on writes running on the one thread that may
    // change it.
    for (const TreeIndex& index : m_indexes) {
        const std::string& parent = index.parent.Text();
        const std::string& key = index.childKey;
        if (index.parent.IsWithin(path)) {
            // The whole list of children was replaced: find the new value of the parent.
            session.Execute("DELETE FROM tree_order WHERE parent = ? AND child_key = ?",
                            {parent, key});
            // Follows the rest of the parent's keys into the new value. Writing {"b": {"x": {"n":
            // 3}}} at "a" with an index on n below a/b starts at key b and stores the number 3 for
            // child x. If the value holds nothing at the parent, the index stays empty after the
            // deletion above.
            const TreeJson* node = &value;
            for (std::size_t i = path.Keys().size(); node && i < index.parent.Keys().size(); ++i) {
                auto found = node->is_object() ? node->find(index.parent.Keys()[i]) : node->end();
                node = node->is_object() && found != node->end() ? &*found : nullptr;
            }
            if (!node || !node->is_object())
                continue;
            for (const auto& [child, record] : node->items()) {
                auto found = record.is_object() ? record.find(key) : record.end();
                if (auto n =
                        NumberOf(record.is_object() && found != record.end() ? &*found : nullptr))
                    session.Execute("INSERT INTO tree_order VALUES (?, ?, ?, ?)",
                                    {parent, key, child, *n});
            }
            continue;
        }
        if (!path.IsWithin(index.parent))
            continue;
        // Below one child: its number changes only if the write reached the child or its key.
        const auto& keys = path.Keys();
        const std::size_t depth = index.parent.Keys().size();
        const bool atChild = keys.size() == depth + 1;
        if (!atChild && keys[depth + 1] != key)
            continue;
        // With the parent "scores" and the key "points", a write at scores/ann/name was skipped
        // above. One at scores/ann or scores/ann/points supplies the new number, if it has one.
        // One at scores/ann/points/x leaves no number at points, so the child's row is removed.
        std::optional<double> number;
        if (atChild) {
            auto found = value.is_object() ? value.find(key) : value.end();
            number = NumberOf(value.is_object() && found != value.end() ? &*found : nullptr);
        } else if (keys.size() == depth + 2) {
            number = NumberOf(&value);
        }
        if (number)
            session.Execute("INSERT INTO tree_order VALUES (?, ?, ?, ?) ON CONFLICT "
                            "(parent, child_key, child) DO UPDATE SET number = excluded.number",
                            {parent, key, keys[depth], *number});
        else
            session.Execute(
                "DELETE FROM tree_order WHERE parent = ? AND child_key = ? AND child = ?",
                {parent, key, keys[depth]});
    }
}

} // namespace Engine
