#include "Engine/Core/OwnerScope.h"

#include "Engine/Core/Object.h"

namespace Engine {

namespace {
// Main thread only, like everything that runs component code.
Ref<Object> s_owner;
} // namespace

OwnerScope::OwnerScope(Object* owner) : m_previous(s_owner) {
    s_owner = owner;
}

OwnerScope::~OwnerScope() {
    s_owner = m_previous;
}

Object* OwnerScope::Current() {
    return s_owner.Get();
}

} // namespace Engine
