#pragma once
// The outcome of work that finishes later, perhaps on another thread: it succeeds with a value,
// fails with an error, or is cancelled. Completing is thread-safe; continuations always run on
// the main thread, at the start of a frame after completion.
#include "Engine/Core/MainThreadDispatcher.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace Engine {

enum class AsyncStatus { Running, Succeeded, Faulted, Canceled };

namespace detail {
template <class T> struct AsyncValue { std::optional<T> value; };
template <> struct AsyncValue<void> {};
} // namespace detail

template <class T = void> class AsyncOperation {
public:
    using Continuation = std::function<void(const AsyncOperation&)>;

    // A new running operation.
    static AsyncOperation Create() { return AsyncOperation(std::make_shared<State>()); }
    static AsyncOperation FromError(std::exception_ptr error) {
        auto op = Create();
        op.SetError(error);
        return op;
    }

    AsyncStatus Status() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->status;
    }
    bool IsDone() const { return Status() != AsyncStatus::Running; }
    bool IsSucceeded() const { return Status() == AsyncStatus::Succeeded; }
    bool IsFaulted() const { return Status() == AsyncStatus::Faulted; }
    bool IsCanceled() const { return Status() == AsyncStatus::Canceled; }
    std::exception_ptr Error() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->error;
    }
    // The value of a succeeded operation.
    template <class U = T>
    requires(!std::is_void_v<U>) const U& Result() const {
        std::lock_guard lock(m_state->mutex);
        return *m_state->result.value;
    }

    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        Finish(AsyncStatus::Succeeded, nullptr,
               [&](State& s) { s.result.value = std::move(value); });
    }
    template <class U = T>
    requires std::is_void_v<U>
    void SetResult() {
        Finish(AsyncStatus::Succeeded, nullptr, [](State&) {});
    }
    void SetError(std::exception_ptr error) {
        Finish(AsyncStatus::Faulted, error, [](State&) {});
    }
    void SetCanceled() {
        Finish(AsyncStatus::Canceled, nullptr, [](State&) {});
    }

    // Runs on the main thread once the operation is done (at once posted if it already is).
    void ContinueWith(Continuation continuation) const {
        bool done;
        {
            std::lock_guard lock(m_state->mutex);
            done = m_state->status != AsyncStatus::Running;
            if (!done)
                m_state->continuations.push_back(std::move(continuation));
        }
        if (done)
            PostContinuation(std::move(continuation));
    }

private:
    struct State {
        std::mutex mutex;
        AsyncStatus status = AsyncStatus::Running;
        std::exception_ptr error;
        detail::AsyncValue<T> result;
        std::vector<Continuation> continuations;
    };

    explicit AsyncOperation(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    template <class Fill> void Finish(AsyncStatus status, std::exception_ptr error, Fill fill) {
        std::vector<Continuation> continuations;
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->status != AsyncStatus::Running)
                return; // the first outcome stands
            fill(*m_state);
            m_state->status = status;
            m_state->error = error;
            continuations.swap(m_state->continuations);
        }
        for (auto& c : continuations)
            PostContinuation(std::move(c));
    }
    void PostContinuation(Continuation continuation) const {
        MainThreadDispatcher::Post([self = *this, c = std::move(continuation)] { c(self); });
    }

    std::shared_ptr<State> m_state;
};

} // namespace Engine
