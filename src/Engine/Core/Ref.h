#pragma once
// Weak references between objects and components: a Ref turns into none when its target is
// destroyed, so it never dangles.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// Anything a Ref can point at: carries a liveness token that dies with it.
class Referenceable {
public:
    Referenceable() : m_token(std::make_shared<char>(0)) {}
    Referenceable(const Referenceable&) = delete;
    Referenceable& operator=(const Referenceable&) = delete;
    virtual ~Referenceable() = default;

    std::weak_ptr<char> Token() const { return m_token; }

private:
    std::shared_ptr<char> m_token;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (target)
            m_token = target->Token();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const std::unique_ptr<U>& owner)
        : Ref(static_cast<T*>(owner.get())) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_token.expired() ? nullptr : m_target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // A reference of another component or object type, none when the target is not one.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* m_target = nullptr;
    std::weak_ptr<char> m_token;
};

} // namespace Engine
