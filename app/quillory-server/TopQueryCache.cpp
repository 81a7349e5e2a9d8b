/*
 * Keeps the children behind each ordered query sorted in memory and renders the answer from them.
 * Find gives out the kept answer and a ticket, the caller reads the storage if told to, and Keep
 * stores the result after replaying the changes numbered above that ticket. Written and Changed
 * number each change, apply it to the kept entries and queue it for reads still under way. One
 * mutex guards all of this, and the private methods that touch shared entries count on it being
 * held.
 */
#include "TopQueryCache.h"

#include <algorithm>

namespace Quillory::Server {

namespace {

using Engine::TreeJson;

// Changes kept for the answers being read meanwhile; a read that outlasts them is done again.
constexpr std::size_t k_changesKept = 4096;

// Nothing comes back for a deleted child (null), a plain value, or a member that is not a number;
// such children are not ranked.
std::optional<double> NumberUnder(const TreeJson& record, const std::string& key) {
    if (!record.is_object())
        return std::nullopt;
    auto found = record.find(key);
    if (found == record.end() || !found->is_number())
        return std::nullopt;
    return found->get<double>();
}

// Members in the storage's order (keys sorted as bytes), whichever way the value was written.
std::string Member(const std::string& key, const TreeJson& stored) {
    return nlohmann::json(key).dump() + ":" + nlohmann::json(stored).dump();
}

} // namespace

TopQueryCache::Lookup TopQueryCache::Find(const Query& query, Clock::time_point now) {
    std::lock_guard lock(m_mutex);
    // The ticket is the number of the latest change, taken under the lock, so a change during the
    // coming read is sure to have a higher one.
    Lookup lookup{nullptr, true, m_sequence};
    auto found = m_entries.find(query);
    // An answer that may miss children is not given at all.
    if (!m_following || found == m_entries.end() || found->second.missing)
        return lookup;
    Entry& entry = found->second;
    // A stale entry is due 200 ms after it was read, an unchanged one after a second.
    const bool due =
        (entry.stale && now - entry.readAt >= k_refreshInterval) || now - entry.readAt >= k_maxAge;
    // One reader at a time reads it again (another one if that reader gave up).
    lookup.read = due && now - entry.refreshStarted >= k_maxAge;
    if (lookup.read)
        entry.refreshStarted = now;
    lookup.answer = Rendered(query, entry);
    return lookup;
}

std::shared_ptr<const std::string> TopQueryCache::Keep(const Query& query,
                                                       const std::string& stored,
                                                       std::uint64_t ticket,
                                                       Clock::time_point now) {
    Entry read;
    // Parsing and sorting need no shared state and are done before the lock, so a large answer
    // does not hold up other readers.
    const TreeJson children = TreeJson::parse(stored);
    for (const auto& [key, value] : children.items())
        if (auto number = NumberUnder(value, query.childKey))
            read.children.push_back({key, *number, Member(key, value)});
    std::sort(read.children.begin(), read.children.end());
    // For limit 100 the depth is 200: 150 children count as complete, 200 do not, since more may
    // rank below them.
    read.complete = int(read.children.size()) < Depth(query.limit);
    read.readAt = now;
    std::lock_guard lock(m_mutex);
    // Changes from before following began are no longer queued, so this read can be answered but
    // not kept.
    if (!m_following || ticket < m_followedFrom)
        return Rendered(query, read);
    // The changes that came while it was read; should some be gone, it is read again soon.
    read.stale =
        m_sequence > ticket && (m_changes.empty() || m_changes.front().sequence > ticket + 1);
    // With ticket 10 and changes up to 13, numbers 11 to 13 are applied in order. One the read
    // already saw does no harm, as it puts the same value in again.
    for (const Change& change : m_changes)
        if (change.sequence > ticket)
            Apply(query, read, change);
    // A full cache is emptied whole; reading a query again that is already kept does not cause it.
    if (m_entries.size() >= m_capacity && !m_entries.contains(query))
        m_entries.clear();
    Entry& entry = m_entries[query] = std::move(read);
    return Rendered(query, entry);
}

std::shared_ptr<const std::string> TopQueryCache::Rendered(const Query& query, Entry& entry) {
    if (!entry.answer) {
        std::string text = "{";
        const std::size_t shown = std::min(entry.children.size(), std::size_t(query.limit));
        // The highest children are at the end: of 150 with limit 100, those from index 50 on are
        // shown, lowest first.
        for (std::size_t i = entry.children.size() - shown; i < entry.children.size(); ++i) {
            text += entry.children[i].member;
            text += i + 1 < entry.children.size() ? "," : "";
        }
        entry.answer = std::make_shared<const std::string>(text + "}");
    }
    return entry.answer;
}

void TopQueryCache::Written(const Engine::TreePath& path, const TreeJson& value) {
    std::lock_guard lock(m_mutex);
    // The 0 only holds the place; Record gives the change its number.
    Record({0, path, Engine::StoredForm(value)});
}

void TopQueryCache::Changed(const Engine::TreePath& path) {
    std::lock_guard lock(m_mutex);
    Record({0, path, std::nullopt});
}

void TopQueryCache::SetFollowing(bool following) {
    std::lock_guard lock(m_mutex);
    // Callers may repeat the same state with every change, and that must not empty the cache.
    if (following == m_following)
        return;
    m_following = following;
    m_entries.clear();
    m_changes.clear();
    // Raising the sequence makes earlier tickets too old: a read begun at 7 is not kept once
    // following began at 8.
    m_followedFrom = ++m_sequence;
}

void TopQueryCache::Record(Change change) {
    change.sequence = ++m_sequence;
    for (auto& [query, entry] : m_entries)
        Apply(query, entry, change);
    m_changes.push_back(std::move(change));
    if (m_changes.size() > k_changesKept)
        m_changes.pop_front();
}

void TopQueryCache::Apply(const Query& query, Entry& entry, const Change& change) const {
    const Engine::TreePath& parent = query.path;
    const auto& keys = change.path.Keys();
    const bool atChild = keys.size() == parent.Keys().size() + 1 && change.path.IsWithin(parent);
    // Only a known value exactly one level below the parent can be placed. Other changes above, at
    // or below the parent mark the entry stale; those elsewhere do nothing.
    if (!atChild || !change.value) {
        if (change.path.IsWithin(parent) || parent.IsWithin(change.path))
            entry.stale = true;
        return;
    }
    const std::string& key = keys.back();
    // The old place is given up first, so a child whose number changed moves, and one without a
    // number now simply leaves.
    auto old = std::ranges::find(entry.children, key, &Child::key);
    if (old != entry.children.end())
        entry.children.erase(old);
    if (auto number = NumberUnder(*change.value, query.childKey)) {
        Child child{key, *number, Member(key, *change.value)};
        // Unless every child is kept, those not kept rank below the lowest one kept: a child
        // there stays unknown.
        if (entry.complete || (!entry.children.empty() && entry.children.front() < child))
            entry.children.insert(
                std::upper_bound(entry.children.begin(), entry.children.end(), child), child);
    }
    if (int(entry.children.size()) > Depth(query.limit)) {
        entry.children.erase(entry.children.begin());
        entry.complete = false;
    }
    // With limit 100 and an incomplete entry, 99 children left means that one not kept may belong
    // in the answer.
    entry.missing = !entry.complete && int(entry.children.size()) < query.limit;
    entry.answer = nullptr;
}

} // namespace Quillory::Server
