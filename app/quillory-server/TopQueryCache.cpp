/*
 * Keeps answers by query under one mutex, with a change counter that decides whether a newly read
 * answer may enter. A reader calls Find, then Ticket, reads the store and hands the result to
 * Keep; Changed and SetFollowing raise the counter, so a result read across either of them is
 * turned away.
 */
#include "TopQueryCache.h"

namespace Quillory::Server {

std::optional<std::string> TopQueryCache::Find(const Query& query) const {
    std::lock_guard lock(m_mutex);
    auto found = m_answers.find(query);
    if (found == m_answers.end() || Clock::now() - found->second.at > k_maxAge)
        return std::nullopt;
    return found->second.answer;
}

std::uint64_t TopQueryCache::Ticket() const {
    std::lock_guard lock(m_mutex);
    return m_changes;
}

void TopQueryCache::Keep(const Query& query, std::string answer, std::uint64_t ticket) {
    std::lock_guard lock(m_mutex);
    if (ticket != m_changes || !m_following)
        return;
    if (m_answers.size() >= m_capacity && !m_answers.contains(query))
        m_answers.clear();
    m_answers.insert_or_assign(query, Kept{std::move(answer), Clock::now()});
}

void TopQueryCache::Changed(const Engine::TreePath& path) {
    std::lock_guard lock(m_mutex);
    ++m_changes;
    std::erase_if(m_answers, [&](const auto& entry) {
        const Engine::TreePath& asked = entry.first.path;
        // Both directions matter: a write at a/b/c alters the answer to a query at a/b, and so
        // does a change at a.
        return path.IsWithin(asked) || asked.IsWithin(path);
    });
}

void TopQueryCache::SetFollowing(bool following) {
    std::lock_guard lock(m_mutex);
    ++m_changes;
    m_following = following;
    m_answers.clear();
}

} // namespace Quillory::Server
