#pragma once
// The JSON tree in SQL tables, the same for every SQL database the storage runs on:
//
//   tree_leaves  (path, value)                  one row per leaf, value as JSON text
//   tree_order   (parent, child_key, child, number)  the numbers of the declared indexes
//   tree_indexes (parent, child_key)            the indexes built so far
//
// A subtree is a range of paths: those that start with its path and "/" (the byte after "/" is
// "0"), so paths compare as bytes. The caller runs each operation inside a transaction.
#include "Engine/Services/JsonTree/JsonTreeStore.h"
#include "Engine/Services/JsonTree/SqlSession.h"

#include <shared_mutex>

namespace Engine {

class SqlJsonTree {
public:
    explicit SqlJsonTree(std::vector<TreeIndex> indexes);

    // Creates the tables, builds the declared indexes that are not built yet and drops the built
    // ones no longer declared (nothing kept them current meanwhile). With keepBuilt, the indexes
    // built earlier count as declared.
    void Prepare(SqlSession& session, bool keepBuilt);
    // Declares one more index, building it when it is new. Called by the thread that writes.
    void AddIndex(SqlSession& session, const TreeIndex& index);

    std::string Read(SqlSession& session, const TreePath& path) const;
    std::string ReadLastByChild(SqlSession& session, const TreePath& path,
                                std::string_view childKey, int limit) const;
    // Throws BadValue (before touching the database) when the value cannot be stored at path.
    void CheckValue(const TreePath& path, const TreeJson& value) const;
    // Replaces the value at path once the guard (when there is one) admits it.
    WriteOutcome Write(SqlSession& session, const TreePath& path, const TreeJson& value,
                       WriteGuard* guard) const;

    bool IsIndexed(const TreePath& path, std::string_view childKey) const;

private:
    void BuildIndex(SqlSession& session, const TreeIndex& index) const;
    void UpdateOrder(SqlSession& session, const TreePath& path, const TreeJson& value) const;

    // Read by every thread, changed only by the writing one.
    mutable std::shared_mutex m_indexesMutex;
    std::vector<TreeIndex> m_indexes;
};

} // namespace Engine
