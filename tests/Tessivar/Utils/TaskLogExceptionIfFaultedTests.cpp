/*
 * Attaches a logger to asynchronous operations and checks what reaches the log once they finish. A
 * failure is unwrapped to its first innermost error and logged as one exception, while success and
 * cancellation stay silent. Logging happens when the runtime is stepped, not when the error is
 * set, so each test sets the outcome first, then steps, then reads the log.
 */
#include "Tessivar/Utils/TaskLogExceptionIfFaulted.h"

#include "Engine/Core/AggregateError.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using Engine::AggregateError;
using Engine::AsyncOperation;
using Engine::LogLevel;
using Tessivar::Utils::TaskLogExceptionIfFaulted;

namespace {

std::exception_ptr Error(const char* message) {
    return std::make_exception_ptr(std::runtime_error(message));
}
std::exception_ptr Aggregate(std::vector<std::exception_ptr> inner) {
    return std::make_exception_ptr(AggregateError(std::move(inner)));
}

} // namespace

TEST(TaskLogExceptionIfFaultedTest, LogsTheFirstInnerErrorOfAFailure) {
    struct Case {
        const char* name;
        std::exception_ptr error;
    };
    // Unwrapping follows the first entry at each level: in the last row it goes through the inner
    // aggregate to "innermost" and passes over "second" and "third".
    const Case cases[] = {
        {"plain error", Error("innermost")},
        {"aggregate of one", Aggregate({Error("innermost")})},
        {"aggregate of an aggregate", Aggregate({Aggregate({Error("innermost")})})},
        {"first of several",
         Aggregate({Aggregate({Error("innermost"), Error("second")}), Error("third")})},
    };
    for (const auto& c : cases) {
        // A new runtime and capture for each case, so the single expected entry belongs to that
        // case.
        Engine::Runtime runtime;
        Engine::LogCapture log;
        auto operation = AsyncOperation<int>::Create();
        TaskLogExceptionIfFaulted::LogExceptionIfFaulted(operation);
        operation.SetError(c.error);
        runtime.Step(0.1);
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Exception) << c.name;
        EXPECT_EQ(log.Entries()[0].message, "innermost") << c.name;
    }
}

TEST(TaskLogExceptionIfFaultedTest, SuccessAndCancellationLogNothing) {
    Engine::Runtime runtime;
    Engine::LogCapture log;
    auto succeeded = AsyncOperation<>::Create();
    auto canceled = AsyncOperation<>::Create();
    TaskLogExceptionIfFaulted::LogExceptionIfFaulted(succeeded);
    TaskLogExceptionIfFaulted::LogExceptionIfFaulted(canceled);
    succeeded.SetResult();
    canceled.SetCanceled();
    runtime.Step(0.1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(TaskLogExceptionIfFaultedTest, AFailureOnAWorkerThreadIsLoggedOnTheMainThread) {
    Engine::Runtime runtime;
    Engine::LogCapture log;
    auto operation = AsyncOperation<>::Create();
    TaskLogExceptionIfFaulted::LogExceptionIfFaulted(operation);
    // The lambda holds a copy of the operation, yet the handler attached to the original hears of
    // the error, so copies share one state.
    std::thread worker([operation]() mutable { operation.SetError(Error("from the worker")); });
    // Joining first makes sure the error is already set, so the empty log below shows deferred
    // logging and not a slow thread.
    worker.join();
    EXPECT_TRUE(log.Entries().empty()) << "nothing is logged before the main thread runs";
    runtime.Step(0.1);
    EXPECT_EQ(log.Count(LogLevel::Exception, "from the worker"), 1);
}
