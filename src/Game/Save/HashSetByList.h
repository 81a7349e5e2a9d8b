#pragma once
// A set of distinct values that keeps the order they were added in, so that it is stored as a
// plain JSON list ({"items": [...]}) and read back as a set.
#include "Tessivar/Utils/JsonMember.h"

#include <optional>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace Halvane::Quillory {

template <class T> class HashSetByList {
public:
    HashSetByList() = default;
    // The distinct values of collection, in the order they first appear.
    explicit HashSetByList(const std::vector<T>& collection) {
        for (const auto& item : collection)
            Add(item);
    }

    // Adds item unless it is already present.
    void Add(const T& item) {
        if (m_items.insert(item).second)
            m_list->push_back(item);
    }
    // The set, for membership tests.
    const std::unordered_set<T>& Items() const { return m_items; }
    // The values in the order they were added: the stored form.
    const std::vector<T>& List() const { return *m_list; }

    static constexpr auto JsonMembers() {
        return std::tuple{Tessivar::Utils::JsonMember{"items", &HashSetByList::m_list}};
    }
    // A stored list may be null or, written by hand, repeat a value.
    void OnDeserialized() {
        std::vector<T> stored = m_list.value_or(std::vector<T>{});
        *this = HashSetByList(stored);
    }

private:
    // Only empty while a read is under way: see OnDeserialized.
    std::optional<std::vector<T>> m_list = std::vector<T>{};
    std::unordered_set<T> m_items;
};

} // namespace Halvane::Quillory
