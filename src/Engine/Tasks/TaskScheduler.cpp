/*
 * Keeps the started coroutines and drives them from Start, which runs the first step, and Step,
 * which resumes those whose wait is over. Each chain of nested tasks is one entry: its root
 * promise holds the wait condition and the innermost coroutine, and awaiting or finishing a nested
 * task moves that pointer down or up. Stopping only marks an entry; RemoveFinished destroys the
 * frames later, when m_stepping shows that no task is in the middle of a step.
 */
#include "Engine/Tasks/TaskScheduler.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {

// Returning the parent's handle continues it within the same resume, so no frame passes between a
// nested task's end and the parent's next line. A root returns to Resume instead. The finished
// frame stays suspended, so its done flag and error can still be read.
std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    promise.done = true;
    if (promise.parent) {
        promise.root->current = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

// Links the child into the chain and starts it at once. With root A awaiting B and B awaiting C,
// all three share A as root, and A's current is C, the one to resume next.
std::coroutine_handle<> Task::await_suspend(Handle awaiting) noexcept {
    auto& child = m_handle.promise();
    child.parent = awaiting;
    child.root = awaiting.promise().root;
    child.root->current = m_handle;
    return m_handle;
}

WaitCondition WaitSeconds(double seconds) {
    // The end is fixed when the wait is created, so a wait stored and awaited later has already
    // used up part of its time.
    double end = Time::time + seconds;
    // The epsilon makes 0.5 s at 0.1 s frames end on the fifth frame despite rounding.
    return {[end] { return Time::time >= end - 1e-9; }};
}

WaitCondition WaitSecondsRealtime(double seconds) {
    double end = Time::unscaledTime + seconds;
    return {[end] { return Time::unscaledTime >= end - 1e-9; }};
}

WaitCondition NextFrame() {
    long long frame = Time::frameCount;
    return {[frame] { return Time::frameCount > frame; }};
}

WaitCondition WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

void TaskHandle::Stop() const {
    if (Runtime::Exists())
        Runtime::Current().Tasks().Stop(*this);
}

bool TaskHandle::IsRunning() const {
    return Runtime::Exists() && Runtime::Current().Tasks().IsRunning(*this);
}

TaskHandle StartTask(Component* host, Task task) {
    return Runtime::Current().Tasks().Start(host, std::move(task));
}

TaskScheduler::~TaskScheduler() {
    StopAll();
}

bool TaskScheduler::HostAlive(const Running& task) const {
    Component* host = task.host.Get();
    return host && !host->IsDestroyed() && host->GetObject()->ActiveInHierarchy() &&
           !host->GetObject()->IsDestroyed();
}

TaskHandle TaskScheduler::Start(Component* host, Task task) {
    if (!host || !task.m_handle) {
        Log::Error("A task needs a host component and a routine");
        return {};
    }
    // Ids count up from 1, which leaves 0 to mean no task. Release hands the frame over to the
    // scheduler, so from here on every way out must destroy it or keep it in m_tasks.
    Running running{++m_lastId, Ref<Component>(host), task.Release()};
    running.root.promise().current = running.root;
    if (!HostAlive(running)) {
        Log::Warning("A task cannot start on an inactive object", host);
        running.root.destroy();
        return {};
    }
    m_tasks.push_back(running);
    TaskHandle handle(running.id);
    // While this count is above zero, Stop and StopAll only mark tasks. Without it, a task that
    // stops itself in its first step would have its own frame destroyed while running.
    ++m_stepping;
    // The first step runs now; the vector may grow meanwhile, so find the task again by id.
    auto find = [this, id = running.id]() -> Running* {
        for (auto& t : m_tasks)
            if (t.id == id)
                return &t;
        return nullptr;
    };
    Running* started = find();
    // Resumed through a copy, since a task started by this one may move the vector's elements.
    Running copy = *started;
    bool alive = Resume(copy);
    if ((started = find())) {
        if (!alive || copy.stopped)
            started->stopped = true;
    }
    --m_stepping;
    if (m_stepping == 0)
        RemoveFinished();
    return handle;
}

bool TaskScheduler::Resume(Running& task) {
    auto& root = task.root.promise();
    // Cleared before resuming, so a condition found afterwards was set by this step. It sits in
    // the root even when a nested task waits.
    root.waitCondition = nullptr;
    OwnerScope owner(task.host ? task.host->GetObject() : nullptr);
    root.current.resume();
    if (root.done) {
        // A nested task's error is rethrown in the task awaiting it, so only one that no task in
        // the chain caught gets here.
        if (root.error)
            Log::Exception(root.error, task.host.Get() ? task.host->GetObject() : nullptr);
        return false;
    }
    return true;
}

void TaskScheduler::Stop(TaskHandle handle) {
    for (auto& t : m_tasks)
        if (t.id == handle.m_id)
            t.stopped = true;
    if (m_stepping == 0)
        RemoveFinished();
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    return std::any_of(m_tasks.begin(), m_tasks.end(), [&](const Running& t) {
        return t.id == handle.m_id && !t.stopped && HostAlive(t);
    });
}

void TaskScheduler::StopAll() {
    for (auto& t : m_tasks)
        t.stopped = true;
    if (m_stepping == 0)
        RemoveFinished();
}

void TaskScheduler::Step() {
    ++m_stepping;
    // Tasks started during this step wait for the next frame: their first step already ran.
    std::size_t count = m_tasks.size();
    // Indexes stay valid through the loop: tasks may be added at the end, but none is erased while
    // m_stepping is raised.
    for (std::size_t i = 0; i < count; ++i) {
        long long id = m_tasks[i].id;
        if (m_tasks[i].stopped)
            continue;
        // A host found inactive ends the task for good; activating it again does not continue the
        // task.
        if (!HostAlive(m_tasks[i])) {
            m_tasks[i].stopped = true;
            continue;
        }
        // This reference points into the coroutine's frame, not into m_tasks, so it survives
        // growth of the vector.
        auto& condition = m_tasks[i].root.promise().waitCondition;
        bool ready = false;
        try {
            ready = !condition || condition();
        } catch (const std::exception& e) {
            Log::Exception(e);
            m_tasks[i].stopped = true;
            continue;
        }
        if (!ready)
            continue;
        Running copy = m_tasks[i];
        bool alive = Resume(copy);
        // The vector may have grown while the task ran.
        for (auto& t : m_tasks)
            if (t.id == id && !alive)
                t.stopped = true;
    }
    --m_stepping;
    RemoveFinished();
}

// Entries leave the list before their frames are destroyed, so destructors that call back in find
// no entry with a dead handle. Tasks they stop are only marked, and the last check runs another
// pass for them.
void TaskScheduler::RemoveFinished() {
    std::vector<Task::Handle> finished;
    std::erase_if(m_tasks, [&](const Running& t) {
        if (t.stopped)
            finished.push_back(t.root);
        return t.stopped;
    });
    // Destroying a frame runs destructors of its locals, which may stop or start other tasks.
    ++m_stepping;
    for (auto handle : finished)
        handle.destroy();
    --m_stepping;
    if (m_stepping == 0 &&
        std::any_of(m_tasks.begin(), m_tasks.end(), [](auto& t) { return t.stopped; }))
        RemoveFinished();
}

} // namespace Engine
