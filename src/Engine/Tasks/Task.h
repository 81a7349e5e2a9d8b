#pragma once
// A frame-driven task: a C++20 coroutine that the frame loop resumes on the main thread.
//
//   Engine::Task Blink(Ref<Image> image) {
//       while (image) {
//           co_await Engine::WaitSeconds(0.5);
//           ...
//       }
//   }
//   Engine::StartTask(this, Blink(image));
//
// Inside a task, co_await one of the waits below, an AsyncOperation (resumes once it is done),
// or another Task (runs it to its end as part of this one, rethrowing its error).
#include "Engine/Core/AsyncOperation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;
class TaskScheduler;

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // What the task waits for before it may resume; empty when it is not waiting.
        std::function<bool()> waitCondition;
        Handle parent;      // the task that awaits this one, if nested
        promise_type* root; // the outermost task of the chain
        Handle current;     // in the root only: the innermost task, the one to resume
        std::exception_ptr error;
        bool done = false;

        promise_type() : root(this) {}
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    // Awaiting a task runs it nested in the awaiting one.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const {
        if (m_handle && m_handle.promise().error)
            std::rethrow_exception(m_handle.promise().error);
    }

private:
    friend class TaskScheduler;
    explicit Task(Handle handle) : m_handle(handle) {}
    Handle Release() { return std::exchange(m_handle, {}); }
    void Reset() {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }

    Handle m_handle;
};

// Suspends the task until the condition holds, checked once per frame in the task phase.
struct WaitCondition {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) { task.promise().root->waitCondition = condition; }
    void await_resume() const {}
};

WaitCondition WaitSeconds(double seconds);         // game time
WaitCondition WaitSecondsRealtime(double seconds); // real time
WaitCondition NextFrame();
WaitCondition WaitUntil(std::function<bool()> predicate);

template <class T> WaitCondition operator co_await(AsyncOperation<T> operation) {
    return {[operation] { return operation.IsDone(); }};
}

// Identifies a started task; Stop ends it for good. Default: no task.
class TaskHandle {
public:
    TaskHandle() = default;
    void Stop() const;
    bool IsRunning() const;
    bool operator==(const TaskHandle&) const = default;
    explicit operator bool() const { return m_id != 0; }

private:
    friend class TaskScheduler;
    explicit TaskHandle(long long id) : m_id(id) {}
    long long m_id = 0;
};

// Starts task on host: its first step runs at once. It ends when it returns, when stopped, or
// when the host's object is deactivated or destroyed.
TaskHandle StartTask(Component* host, Task task);

} // namespace Engine
