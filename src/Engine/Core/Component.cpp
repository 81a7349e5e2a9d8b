/*
 * Drives a component's callbacks from its own enabled flag combined with its object's activity.
 * Changes to either end up in RefreshLive, which runs Awake, OnEnable or OnDisable and keeps the
 * registration in Runtime in step with m_live. The Run methods make the remaining calls, and each
 * callback goes through Guarded.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {
// A callback that throws is logged and the frame goes on. What it starts belongs to its object.
template <class F> void Guarded(const Component* c, F&& callback) {
    OwnerScope owner(c->GetObject());
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e, c);
    } catch (...) {
        Log::Write(LogLevel::Exception, "unknown error", c->GetObject());
    }
}
} // namespace

RectTransform& Component::Transform() const {
    return m_object->Transform();
}
const std::string& Component::Name() const {
    return m_object->Name();
}

// Checking the direct object covers a destroyed ancestor too, because Object::MarkDestroyed sets
// the flag down the whole subtree.
bool Component::IsDestroyedWithObject() const {
    return m_destroyed || !m_object || m_object->IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    auto& runtime = Runtime::Current();
    Ref<Component> self(this);
    // Callbacks may change what they run on, so the state is checked again after each one.
    for (;;) {
        if (!self || !m_object)
            return;
        bool objectActive = m_object->ActiveInHierarchy() && !m_destroyed;
        bool shouldBeLive = objectActive && m_enabled;
        if ((objectActive && !m_awoken) || shouldBeLive != m_live) {
            // Inside a batch only activation waits; a component that is already live and must stop
            // goes on to OnDisable at once.
            if (runtime.m_batchDepth > 0 && !m_live) {
                runtime.m_pendingActivation.push_back(self);
                return;
            }
        }
        if (objectActive && !m_awoken) {
            // Set before the call, so a refresh started from within Awake cannot run it twice. If
            // Awake calls SetEnabled(false), the next pass finds shouldBeLive and m_live both
            // false and returns without OnEnable.
            m_awoken = true;
            Guarded(this, [&] { Awake(); });
            continue;
        }
        if (shouldBeLive == m_live)
            return;
        m_live = shouldBeLive;
        if (m_live) {
            m_liveSinceFrame = Time::frameCount;
            runtime.Register(this);
            Guarded(this, [&] { OnEnable(); });
        } else {
            runtime.Unregister(this);
            Guarded(this, [&] { OnDisable(); });
        }
    }
}

void Component::RunStart() {
    m_started = true;
    Guarded(this, [&] { Start(); });
}

void Component::RunUpdate() {
    Guarded(this, [&] { Update(); });
}

void Component::RunLateUpdate() {
    Guarded(this, [&] { LateUpdate(); });
}

void Component::RunDestroy() {
    if (m_awoken)
        Guarded(this, [&] { OnDestroy(); });
}

} // namespace Engine
