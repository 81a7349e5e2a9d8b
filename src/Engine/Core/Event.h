#pragma once
// A multicast event: handlers added and removed by the id Add returns. Raising works on the
// handlers as they stood when the raise began, so a handler may add or remove others.
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        m_handlers.push_back({++m_lastId, std::move(handler)});
        return m_lastId;
    }
    void Remove(int id) {
        std::erase_if(m_handlers, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }

    void Raise(Args... args) const {
        auto snapshot = m_handlers;
        for (auto& entry : snapshot)
            if (IsStillAdded(entry.id))
                entry.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    bool IsStillAdded(int id) const {
        for (auto& e : m_handlers)
            if (e.id == id)
                return true;
        return false;
    }

    std::vector<Entry> m_handlers;
    int m_lastId = 0;
};

} // namespace Engine
