#pragma once
// Work that would hold a frame up (decoding a large picture, encoding and writing one) runs on
// one of a few worker threads. The work must not touch the scene: it takes its inputs by value
// and answers through the operation, whose continuations run on the main thread. An error it
// throws fails the operation. Work still waiting when the program ends is cancelled.
//
//   Engine::BackgroundWork::Run<std::shared_ptr<Texture>>([bytes] { return Texture::Decode(...); })
//       .ContinueWith([](const auto& done) { ... });   // on the main thread
#include "Engine/Core/AsyncOperation.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

class BackgroundWork {
public:
    template <class T> static AsyncOperation<T> Run(std::function<T()> work) {
        auto operation = AsyncOperation<T>::Create();
        Post(
            [operation, work = std::move(work)]() mutable {
                try {
                    if constexpr (std::is_void_v<T>) {
                        work();
                        operation.SetResult();
                    } else {
                        operation.SetResult(work());
                    }
                } catch (...) {
                    operation.SetError(std::current_exception());
                }
            },
            [operation]() mutable { operation.SetCanceled(); });
        return operation;
    }

    // Blocks until every job posted so far has run (for tests and benchmarks).
    static void WaitUntilIdle();

private:
    // job runs on a worker; cancel instead when the workers stop before it ran.
    static void Post(std::function<void()> job, std::function<void()> cancel);
};

} // namespace Engine
