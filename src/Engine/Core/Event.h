#pragma once
// A multicast event. Raising works on the handlers as they stood when the raise began, so a
// handler may add or remove others.
//
// A handler is added in one of two ways:
//   Subscribe(handler) → a Subscription that removes the handler when it is destroyed or reset;
//                        components keep it (Component::Listen does that for them), so the
//                        handler ends with its owner and no OnDestroy is needed.
//   Add(handler)       → an id for Remove, for code that is not a component.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Removes its handler from its event when it goes; safe when the event went first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : m_remove(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : m_remove(std::exchange(other.m_remove, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_remove = std::exchange(other.m_remove, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the handler now.
    void Reset() {
        if (auto remove = std::exchange(m_remove, {}))
            remove();
    }
    explicit operator bool() const { return bool(m_remove); }

private:
    std::function<void()> m_remove;
};

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    int Add(Handler handler) {
        m_state->handlers.push_back({++m_state->lastId, std::move(handler)});
        return m_state->lastId;
    }
    void Remove(int id) {
        std::erase_if(m_state->handlers, [id](const Entry& e) { return e.id == id; });
    }
    Subscription Subscribe(Handler handler) {
        int id = Add(std::move(handler));
        return Subscription([state = std::weak_ptr<State>(m_state), id] {
            if (auto alive = state.lock())
                std::erase_if(alive->handlers, [id](const Entry& e) { return e.id == id; });
        });
    }
    void Clear() { m_state->handlers.clear(); }
    bool Empty() const { return m_state->handlers.empty(); }

    void Raise(Args... args) const {
        // The state is held for the raise, so a handler may destroy the event's owner.
        auto state = m_state;
        auto snapshot = state->handlers;
        for (auto& entry : snapshot)
            if (IsStillAdded(*state, entry.id))
                entry.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    struct State {
        std::vector<Entry> handlers;
        int lastId = 0;
    };
    static bool IsStillAdded(const State& state, int id) {
        for (auto& e : state.handlers)
            if (e.id == id)
                return true;
        return false;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace Engine
