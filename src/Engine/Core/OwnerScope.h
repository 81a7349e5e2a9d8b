#pragma once
// The object whose component code is running. The engine opens a scope around every component
// callback, task step, tween callback, pointer handler and handler added with Component::Listen;
// tweens started inside one belong to its object by default and die with it (Tweens.h).
//
// Code that starts work for another object opens a scope of its own:
//   Engine::OwnerScope scope(toast->GetObject());
#include "Engine/Core/Ref.h"

namespace Engine {

class Object;

class OwnerScope {
public:
    explicit OwnerScope(Object* owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

    // The innermost scope's object; none outside every scope or when it is gone.
    static Object* Current();

private:
    Ref<Object> m_previous;
};

} // namespace Engine
