#pragma once
// Logs the failure of an outside service's asynchronous operation on the main thread, so that a
// fire-and-forget operation does not fail silently.
#include "Engine/Core/AsyncOperation.h"

#include <exception>

namespace Tessivar::Utils {

class TaskLogExceptionIfFaulted {
public:
    // When task ends, on the main thread: a failure logs its first inner error (nested
    // aggregate errors flattened) at exception level; success and cancellation log nothing.
    template <class T> static void LogExceptionIfFaulted(const Engine::AsyncOperation<T>& task) {
        task.ContinueWith([](const Engine::AsyncOperation<T>& done) {
            if (done.IsFaulted())
                LogFault(done.Error());
        });
    }

private:
    static void LogFault(std::exception_ptr error);
};

} // namespace Tessivar::Utils
