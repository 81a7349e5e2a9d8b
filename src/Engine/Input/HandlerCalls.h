#pragma once
// How the event system and the keyboard focus find and call the components that handle an
// event: the first object up from a start with a live handler, and every live handler there,
// each call in its object's scope, an error thrown by one logged.
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/Ref.h"

#include <exception>
#include <vector>

namespace Engine::HandlerCalls {

template <class Handler> bool HasHandler(const Object& object) {
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
            return true;
    return false;
}

// The first object from start up through its parents with a live Handler.
template <class Handler> Object* FindHandler(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (!o->IsDestroyed() && HasHandler<Handler>(*o))
            return o;
    return nullptr;
}

// Calls every live Handler of the object; a handler that throws is logged. False when the
// object has none.
template <class Handler, class Call> bool Execute(Object* object, Call&& call) {
    if (!object)
        return false;
    Ref<Object> alive(object);
    std::vector<Ref<Component>> components(object->Components().begin(),
                                           object->Components().end());
    bool any = false;
    for (auto& c : components) {
        if (!alive)
            break;
        if (!c || !c->IsActiveAndEnabled())
            continue;
        if (auto* handler = dynamic_cast<Handler*>(c.Get())) {
            any = true;
            OwnerScope owner(object);
            try {
                call(*handler);
            } catch (const std::exception& e) {
                Log::Exception(e, c.Get());
            }
        }
    }
    return any;
}

template <class Handler, class Call> Object* ExecuteHierarchy(Object* start, Call&& call) {
    Object* target = FindHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}

} // namespace Engine::HandlerCalls
