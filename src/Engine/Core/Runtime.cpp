/*
 * Runs the frame and owns the services, the scenes and the registry of live components. Registry
 * slots stay put while a frame's callbacks run: Unregister only blanks an entry, and
 * CompactRegistry closes the gaps at the end of Step. Destruction is also split, as QueueDestroy
 * records weak references that FlushDestruction resolves later.
 */
#include "Engine/Core/Runtime.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Tweens/TweenManager.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {
Runtime* s_current = nullptr;
// Guards the dispatcher pointer that worker threads post through.
std::mutex s_dispatcherMutex;
std::shared_ptr<MainThreadDispatcher> s_dispatcher;
} // namespace

Runtime::Runtime()
    : m_dispatcher(std::make_shared<MainThreadDispatcher>()),
      m_tasks(std::make_unique<TaskScheduler>()), m_tweens(std::make_unique<TweenManager>()) {
    // The members, default scenes included, are built before this point, so their constructors
    // cannot rely on Current().
    if (s_current)
        throw std::logic_error("Only one engine runtime may exist at a time");
    s_current = this;
    // The clocks are static and would otherwise carry over from an earlier runtime.
    Time::deltaTime = Time::unscaledDeltaTime = 0;
    Time::time = Time::unscaledTime = 0;
    Time::timeScale = 1;
    Time::frameCount = 0;
    m_graveyard.reset(new Object("Graveyard", nullptr));
    m_graveyard->m_isRoot = true;
    // Published last, so other threads reach the dispatcher only once the runtime is set up.
    std::lock_guard lock(s_dispatcherMutex);
    s_dispatcher = m_dispatcher;
}

Runtime::~Runtime() {
    {
        // Withdrawn first: the lock waits for an action in progress, and later calls find no
        // dispatcher.
        std::lock_guard lock(s_dispatcherMutex);
        s_dispatcher.reset();
    }
    m_tweens->KillAll();
    m_tasks->StopAll();
    m_scenes.UnloadAll();
    FlushDestruction();
    // Destroy callbacks run by the flush may have started tasks or tweens, so both are stopped
    // again.
    m_tasks->StopAll();
    m_tweens->KillAll();
    m_hooks.clear();
    // Stays set until here so that destroy callbacks can still use Current().
    s_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!s_current)
        throw std::logic_error("The engine runtime is not running");
    return *s_current;
}

bool Runtime::Exists() {
    return s_current != nullptr;
}

// The action runs under the lock, which keeps the dispatcher in place meanwhile. The mutex is not
// recursive, so the action must not call this function again.
void Runtime::WithCurrentDispatcher(const std::function<void(MainThreadDispatcher&)>& action) {
    std::lock_guard lock(s_dispatcherMutex);
    if (s_dispatcher)
        action(*s_dispatcher);
}

void Runtime::Step(double deltaSeconds) {
    // Written as a negation so that NaN becomes 0 too, not just negative times.
    if (!(deltaSeconds >= 0))
        deltaSeconds = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = float(deltaSeconds);
    Time::deltaTime = float(deltaSeconds * Time::timeScale);
    Time::unscaledTime += deltaSeconds;
    Time::time += deltaSeconds * Time::timeScale;

    m_dispatcher->RunPending();
    m_scenes.AdvanceLoads();
    RunFrameHooks(FramePhase::Input);

    // Components that went live in this frame wait for the next one; those added during the
    // loops below sit past the snapshot size.
    std::size_t count = m_live.size();
    // Loops by index because a callback may grow m_live, which can reallocate it, or blank a later
    // slot.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_live[i];
        if (c && !c->m_started && c->m_liveSinceFrame < Time::frameCount)
            c->RunStart();
    }
    // A separate loop, so the Start calls due in this frame come before its first Update.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_live[i];
        if (c && c->m_started && c->m_liveSinceFrame < Time::frameCount)
            c->RunUpdate();
    }
    m_tasks->Step();
    // Reads timeScale again: a change made earlier in this frame already affects the tweens, while
    // deltaTime keeps its value.
    m_tweens->Step(deltaSeconds * Time::timeScale, deltaSeconds);
    count = m_live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_live[i];
        if (c && c->m_started && c->m_liveSinceFrame < Time::frameCount)
            c->RunLateUpdate();
    }
    RunFrameHooks(FramePhase::Layout);
    RunFrameHooks(FramePhase::Draw);
    FlushDestruction();
    CompactRegistry();
}

void Runtime::Register(Component* component) {
    component->m_registrySlot = m_live.size();
    m_live.push_back(component);
}

// Erasing here would shift entries under a running Step loop. A second call no longer finds the
// component in its slot, so a hole is not counted twice.
void Runtime::Unregister(Component* component) {
    std::size_t slot = component->m_registrySlot;
    if (slot < m_live.size() && m_live[slot] == component) {
        m_live[slot] = nullptr;
        ++m_liveHoles;
    }
}

void Runtime::CompactRegistry() {
    if (m_liveHoles == 0)
        return;
    // Keeps the order of the remaining components; their stored slots must then be rewritten, or
    // Unregister would miss them.
    std::erase(m_live, nullptr);
    for (std::size_t i = 0; i < m_live.size(); ++i)
        m_live[i]->m_registrySlot = i;
    m_liveHoles = 0;
}

void Runtime::QueueDestroy(Object* object) {
    m_destroyedObjects.emplace_back(object);
}
void Runtime::QueueDestroy(Component* component) {
    m_destroyedComponents.emplace_back(component);
}

// Runs an object's own components before its children. Both lists are copied as weak references
// because a callback may change or delete entries during the walk.
void Runtime::RunDestroyCallbacks(Object& object) {
    std::vector<Ref<Component>> components(object.Components().begin(), object.Components().end());
    for (auto& c : components)
        if (c)
            c->RunDestroy();
    std::vector<Ref<Object>> children;
    for (auto& child : object.Children())
        children.emplace_back(child.get());
    for (auto& child : children)
        if (child)
            RunDestroyCallbacks(*child);
}

void Runtime::FlushDestruction() {
    // OnDestroy may destroy more: repeat until nothing is left.
    while (!m_destroyedObjects.empty() || !m_destroyedComponents.empty()) {
        // Taken into a local list, so whatever the callbacks queue lands in the member and is
        // handled by the next round.
        auto components = std::move(m_destroyedComponents);
        m_destroyedComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c)
                continue;
            c->RunDestroy();
            // Looked up again because the callback may have deleted the component. Erasing it from
            // its owner's list is what deletes it.
            if ((c = ref.Get())) {
                Unregister(c);
                auto& list = c->m_object->m_components;
                std::erase_if(list,
                              [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            }
        }
        auto objects = std::move(m_destroyedObjects);
        m_destroyedObjects.clear();
        // Callbacks run for the whole batch before the loop below deletes its first object.
        for (auto& ref : objects)
            if (ref)
                RunDestroyCallbacks(*ref);
        for (auto& ref : objects) {
            Object* o = ref.Get();
            // The reference is empty when an ancestor in the same batch has already taken this
            // object with it.
            if (!o || !o->m_parent)
                continue;
            o->Detach(); // deleted here, with its subtree
        }
    }
    m_scenes.DeleteUnloadedScenes();
}

int Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    m_hooks.push_back({++m_lastHookId, phase, std::move(hook)});
    return m_lastHookId;
}

void Runtime::RemoveFrameHook(int id) {
    std::erase_if(m_hooks, [id](const FrameHook& h) { return h.id == id; });
}

void Runtime::RunFrameHooks(FramePhase phase) {
    // Works on a copy so that hooks can add or remove hooks; one removed during the phase may
    // still run this time.
    auto hooks = m_hooks;
    for (auto& h : hooks) {
        if (h.phase != phase)
            continue;
        // A hook that throws a standard exception is logged and the remaining hooks still run.
        try {
            h.hook();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

} // namespace Engine
