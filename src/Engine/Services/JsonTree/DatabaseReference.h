#pragma once
// A place in the installed JSON-tree database, and queries on it:
//
//   JsonTreeDatabase::RootReference().Child("scores").OrderByChild("score").LimitToLast(10)
//       .GetValueAsync().ContinueWith(...);
//
// A key that is not fit for a path (see TreePath) makes a reference whose operations fail.
#include "Engine/Services/JsonTree/JsonTreeDatabase.h"

#include <optional>

namespace Engine {

class DatabaseQuery {
public:
    DatabaseQuery LimitToLast(int count) const;
    AsyncOperation<DataSnapshot> GetValueAsync() const;

private:
    friend class DatabaseReference;
    DatabaseQuery(std::optional<TreeQuery> query, std::string unfit)
        : m_query(std::move(query)), m_unfit(std::move(unfit)) {}

    std::optional<TreeQuery> m_query;
    std::string m_unfit; // why the query is unfit
};

class DatabaseReference {
public:
    DatabaseReference() = default; // the root
    explicit DatabaseReference(TreePath path) : m_path(std::move(path)) {}

    DatabaseReference Child(std::string_view key) const;
    DatabaseQuery OrderByChild(std::string_view key) const;
    AsyncOperation<DataSnapshot> GetValueAsync() const;
    AsyncOperation<void> SetRawJsonValueAsync(std::string json) const;

    // None when a key on the way was unfit.
    const std::optional<TreePath>& Path() const { return m_path; }

private:
    DatabaseReference(std::optional<TreePath> path, std::string unfit)
        : m_path(std::move(path)), m_unfit(std::move(unfit)) {}

    std::optional<TreePath> m_path = TreePath();
    std::string m_unfit;
};

} // namespace Engine
