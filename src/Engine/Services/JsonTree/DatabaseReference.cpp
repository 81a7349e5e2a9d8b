/*
 * Builds paths and queries as plain values and turns to the installed database only to read or
 * write. A bad key does not throw: it leaves the path or query empty with a reason, which later
 * calls carry along until an operation returns it as a DatabaseError.
 */
#include "Engine/Services/JsonTree/DatabaseReference.h"

namespace Engine {

namespace {

template <class T> AsyncOperation<T> Unfit(const std::string& why) {
    return AsyncOperation<T>::FromError(std::make_exception_ptr(DatabaseError(why)));
}

} // namespace

DatabaseReference JsonTreeDatabase::RootReference() {
    return DatabaseReference();
}

DatabaseReference DatabaseReference::Child(std::string_view key) const {
    if (!m_path)
        return *this;
    if (auto child = m_path->Child(key))
        return DatabaseReference(std::move(*child));
    // An empty answer from CheckKey means that the key itself is fit, which leaves the depth as
    // the cause.
    std::string why = TreePath::CheckKey(key);
    return DatabaseReference(std::nullopt, why.empty() ? "the path is too deep" : why);
}

DatabaseQuery DatabaseReference::OrderByChild(std::string_view key) const {
    if (!m_path)
        return DatabaseQuery(std::nullopt, m_unfit);
    if (std::string why = TreePath::CheckKey(key); !why.empty())
        return DatabaseQuery(std::nullopt, why);
    // The limit of 0 is a placeholder that GetValueAsync refuses until LimitToLast has set a
    // number above 0.
    return DatabaseQuery(TreeQuery{*m_path, std::string(key), 0}, {});
}

AsyncOperation<DataSnapshot> DatabaseReference::GetValueAsync() const {
    if (!m_path)
        return Unfit<DataSnapshot>(m_unfit);
    return JsonTreeDatabase::Instance().Read(TreeQuery{*m_path, {}, 0});
}

AsyncOperation<void> DatabaseReference::SetRawJsonValueAsync(std::string json) const {
    if (!m_path)
        return Unfit<void>(m_unfit);
    return JsonTreeDatabase::Instance().Write(*m_path, std::move(json));
}

DatabaseQuery DatabaseQuery::LimitToLast(int count) const {
    // Changing a copy leaves this query as it was, so one ordered query can serve several limits.
    DatabaseQuery limited = *this;
    if (limited.m_query)
        limited.m_query->limitToLast = count;
    return limited;
}

AsyncOperation<DataSnapshot> DatabaseQuery::GetValueAsync() const {
    if (!m_query)
        return Unfit<DataSnapshot>(m_unfit);
    if (m_query->limitToLast <= 0)
        return Unfit<DataSnapshot>("an ordered query needs a limit above 0");
    return JsonTreeDatabase::Instance().Read(*m_query);
}

} // namespace Engine
