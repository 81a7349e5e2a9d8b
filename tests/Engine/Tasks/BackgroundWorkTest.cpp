// Work off the main thread: it runs elsewhere, its answer (or its error) comes back on the main
// thread through the frame loop.
#include "Engine/Tasks/BackgroundWork.h"

#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

TEST(BackgroundWorkTest, RunsOffTheMainThreadAndAnswersOnIt) {
    Engine::Runtime runtime;
    const auto main = std::this_thread::get_id();
    std::thread::id workedOn, continuedOn;
    auto answer = Engine::BackgroundWork::Run<int>([&] {
        workedOn = std::this_thread::get_id();
        return 42;
    });
    auto failure = Engine::BackgroundWork::Run<void>([] { throw std::runtime_error("broken"); });
    answer.ContinueWith([&](const auto&) { continuedOn = std::this_thread::get_id(); });
    Engine::BackgroundWork::WaitUntilIdle();
    runtime.Step(0.01);

    ASSERT_TRUE(answer.IsSucceeded());
    EXPECT_EQ(answer.Result(), 42);
    EXPECT_NE(workedOn, main);
    EXPECT_EQ(continuedOn, main);
    ASSERT_TRUE(failure.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(failure.Error()), std::runtime_error);
}

} // namespace
