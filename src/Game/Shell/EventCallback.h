#pragma once
// A listener of the event dispatcher: a handler bound to its owner. Two callbacks made
// separately from the same owner and handler compare equal, so a listener can be removed with a
// callback built afresh:
//
//   EventDispatcher::RegisterListener(EventID::OnBackgroundChanged,
//                                     {this, &BackgroundList::UpdateStates});
//   EventDispatcher::RemoveListener(EventID::OnBackgroundChanged,
//                                   {this, &BackgroundList::UpdateStates});
//
// An owner that is an engine object or component is held weakly: once it is destroyed the
// callback does nothing instead of calling into freed memory.
#include "Engine/Core/Ref.h"

#include <any>
#include <memory>
#include <type_traits>

namespace Halvane::Quillory {

class EventCallback {
public:
    using FreeHandler = void (*)(const std::any& param);

    template <class Owner>
    EventCallback(Owner* owner, void (Owner::*handler)(const std::any& param))
        : m_binding(std::make_shared<MemberBinding<Owner>>(owner, handler)) {}
    EventCallback(FreeHandler handler) : m_binding(std::make_shared<FreeBinding>(handler)) {}

    void operator()(const std::any& param) const { m_binding->Invoke(param); }
    friend bool operator==(const EventCallback& a, const EventCallback& b) {
        return a.m_binding->Equals(*b.m_binding);
    }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Invoke(const std::any& param) const = 0;
        virtual bool Equals(const Binding& other) const = 0;
    };

    template <class Owner> struct MemberBinding final : Binding {
        MemberBinding(Owner* owner, void (Owner::*handler)(const std::any&))
            : owner(owner), handler(handler) {
            if constexpr (std::is_base_of_v<Engine::Referenceable, Owner>)
                if (owner)
                    alive = owner->Token();
        }
        void Invoke(const std::any& param) const override {
            if constexpr (std::is_base_of_v<Engine::Referenceable, Owner>)
                if (alive.expired())
                    return;
            (owner->*handler)(param);
        }
        bool Equals(const Binding& other) const override {
            auto* same = dynamic_cast<const MemberBinding*>(&other);
            return same && same->owner == owner && same->handler == handler;
        }
        Owner* owner;
        void (Owner::*handler)(const std::any&);
        std::weak_ptr<char> alive;
    };

    struct FreeBinding final : Binding {
        explicit FreeBinding(FreeHandler handler) : handler(handler) {}
        void Invoke(const std::any& param) const override { handler(param); }
        bool Equals(const Binding& other) const override {
            auto* same = dynamic_cast<const FreeBinding*>(&other);
            return same && same->handler == handler;
        }
        FreeHandler handler;
    };

    std::shared_ptr<const Binding> m_binding;
};

} // namespace Halvane::Quillory
