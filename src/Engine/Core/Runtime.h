#pragma once
// The engine's frame loop. One Runtime exists while the engine runs (the app makes one, each
// test makes its own). Step(dt) runs one frame:
//
//   main-thread jobs and scene loads → input hooks → Start and Update → tasks → tweens →
//   LateUpdate → layout hooks → draw hooks → deferred destruction
//
// Tests step it with chosen frame times; no window or sleeping is involved.
#include "Engine/Core/MainThreadDispatcher.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Math/Vector2.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class Object;
class TaskScheduler;
class TweenManager;

enum class FramePhase { Input, Layout, Draw };

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();
    // Runs action with the live dispatcher, safely from any thread; nothing when none runs.
    static void WithCurrentDispatcher(const std::function<void(MainThreadDispatcher&)>& action);

    void Step(double deltaSeconds);

    SceneManager& Scenes() { return m_scenes; }
    MainThreadDispatcher& Dispatcher() { return *m_dispatcher; }
    TaskScheduler& Tasks() { return *m_tasks; }
    TweenManager& Tweens() { return *m_tweens; }

    // Modules (input, layout, drawing) hook into their phase; the id removes the hook.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // The window's size in pixels: the parent rectangle of top-level objects.
    Vector2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vector2 size) { m_screenSize = size; }

    // Deletes what was destroyed this frame; the frame loop calls it last.
    void FlushDestruction();

private:
    friend class Component;
    friend class Object;
    friend class ConstructionBatch;

    void Register(Component* component);
    void Unregister(Component* component);
    void CompactRegistry();
    void QueueDestroy(Object* object);
    void QueueDestroy(Component* component);
    void RunFrameHooks(FramePhase phase);
    static void RunDestroyCallbacks(Object& object);
    Object& Graveyard() { return *m_graveyard; }

    struct FrameHook {
        int id;
        FramePhase phase;
        std::function<void()> hook;
    };

    std::shared_ptr<MainThreadDispatcher> m_dispatcher;
    SceneManager m_scenes;
    std::unique_ptr<TaskScheduler> m_tasks;
    std::unique_ptr<TweenManager> m_tweens;
    std::vector<Component*> m_live; // enabled-and-active components, in the order they went live
    std::size_t m_liveHoles = 0;
    std::vector<Ref<Object>> m_destroyedObjects;
    std::vector<Ref<Component>> m_destroyedComponents;
    std::unique_ptr<Object> m_graveyard; // holds detached children until they are deleted
    std::vector<FrameHook> m_hooks;
    int m_lastHookId = 0;
    int m_batchDepth = 0;
    std::vector<Ref<Component>> m_pendingActivation;
    Vector2 m_screenSize{1080, 1920};
};

} // namespace Engine
