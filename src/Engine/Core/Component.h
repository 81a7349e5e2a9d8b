#pragma once
// Behaviour attached to an object. The callbacks and their order:
//
//   Awake        once, when the object is first active in the hierarchy (at creation if it is)
//   OnEnable     each time the component becomes enabled and active; right after Awake the first
//   time Start        once, before the first Update, in a frame after it became enabled (or later)
//   Update       every frame while enabled and active
//   LateUpdate   every frame while enabled and active, after tasks and tweens
//   OnDisable    each time it stops being enabled-and-active
//   OnDestroy    when destroyed, only if Awake ran
//
// None of the base callbacks does anything, so overrides need not call them.
//
// Listen(event, handler) subscribes for as long as the component lives: no removal is written
// by hand, and the handler never runs once the component is destroyed.
#include "Engine/Core/Event.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/Ref.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Object;
class RectTransform;
class Runtime;

class Component : public Referenceable {
public:
    Component() = default;
    ~Component() override = default;

    Object* GetObject() const { return m_object; }
    RectTransform& Transform() const;
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return m_live; }
    bool IsDestroyed() const { return m_destroyed; }
    // Destroyed itself, or its object (or an ancestor) is.
    bool IsDestroyedWithObject() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Keeps a subscription until this component is destroyed.
    void Keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    // Subscribes handler to event until this component is destroyed; the handler runs as this
    // component's code (what it starts belongs to this object).
    template <class... Args, class Handler> void Listen(Event<Args...>& event, Handler handler) {
        Keep(event.Subscribe(
            [self = Ref<Component>(this), handler = std::move(handler)](Args... args) {
                Component* alive = self.Get();
                if (!alive || alive->IsDestroyedWithObject())
                    return;
                OwnerScope owner(alive->GetObject());
                handler(args...);
            }));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Runtime;
    friend class ConstructionBatch;

    void Attach(Object* object) { m_object = object; }
    // Brings the live state in line with enabled and the object's activity, with callbacks.
    void RefreshLive();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroy();

    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;
    bool m_destroyed = false;
    long long m_liveSinceFrame = 0;
    std::size_t m_registrySlot = 0;
    std::vector<Subscription> m_subscriptions;
};

} // namespace Engine
