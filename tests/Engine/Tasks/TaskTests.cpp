// Frame-driven tasks: when they resume, and when they end for good.
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// An empty component: StartTask takes one as the host whose life bounds the task.
class Host : public Component {};

// The runtime is declared before the host, so it is already constructed when the initializer
// creates the object, and it is destroyed after the reference.
struct TaskTest : ::testing::Test {
    Runtime runtime;
    Ref<Host> host = Object::Create("host")->AddComponent<Host>();
    std::vector<std::string> steps;

    void StepFrames(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(dt);
    }
};

// The coroutine keeps the reference, not a copy of the vector, so the vector must outlive the
// task; here it belongs to the fixture.
Task Waiter(std::vector<std::string>& steps, bool realtime) {
    steps.push_back("begin");
    co_await (realtime ? WaitSecondsRealtime(1.0) : WaitSeconds(1.0));
    steps.push_back("end");
}

// No frame is stepped before the check, so "begin" can only come from the StartTask call itself.
TEST_F(TaskTest, FirstStepRunsInsideTheStartCall) {
    StartTask(host.Get(), Waiter(steps, false));
    EXPECT_EQ(steps, std::vector<std::string>{"begin"});
}

struct WaitCase {
    bool realtime;
    float timeScale;
    // One second of the task's clock: game time at scale 0.5 gains 0.05 s per frame and needs 20
    // frames, while real time needs 10 at any scale, even 0.
    int framesToFinish; // at 0.1 s per frame
};

class WaitScaleTest : public TaskTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitScaleTest, GameWaitsStretchWithTimeScaleRealWaitsDoNot) {
    auto [realtime, scale, frames] = GetParam();
    Time::timeScale = scale;
    StartTask(host.Get(), Waiter(steps, realtime));
    // Stopping one frame short and then adding one pins the exact frame, so both an early and a
    // late finish fail.
    StepFrames(frames - 1);
    EXPECT_EQ(steps.size(), 1u) << "finished early";
    StepFrames(1);
    EXPECT_EQ(steps.size(), 2u) << "not finished on frame " << frames;
}

INSTANTIATE_TEST_SUITE_P(Clocks, WaitScaleTest,
                         ::testing::Values(WaitCase{false, 1.0f, 10}, WaitCase{false, 0.5f, 20},
                                           WaitCase{false, 2.0f, 5}, WaitCase{true, 0.5f, 10},
                                           WaitCase{true, 0.0f, 10}),
                         [](const auto& info) {
                             // Test names may not hold a dot, so the scale is written times ten:
                             // 0.5 in game time becomes GameScale5.
                             return std::string(info.param.realtime ? "Real" : "Game") + "Scale" +
                                    std::to_string(int(info.param.timeScale * 10));
                         });

// Counts before it waits, so the count is already 1 when StartTask returns and grows by one with
// each frame.
Task Counter(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame();
    }
}

TEST_F(TaskTest, TaskEndsWithItsHostAndNeverResumes) {
    struct Case {
        const char* name;
        std::function<void(TaskTest&, TaskHandle)> end;
    };
    std::vector<Case> cases = {
        {"deactivated", [](TaskTest& t, TaskHandle) { t.host->GetObject()->SetActive(false); }},
        {"destroyed", [](TaskTest& t, TaskHandle) { Object::Destroy(t.host->GetObject()); }},
        {"parent deactivated",
         [](TaskTest& t, TaskHandle) {
             Object* parent = Object::Create("parent");
             t.host->GetObject()->SetParent(parent);
             parent->SetActive(false);
         }},
        {"stopped", [](TaskTest&, TaskHandle handle) { handle.Stop(); }},
    };
    // Each case gets a fresh host, because the one before may have been deactivated or destroyed.
    for (auto& c : cases) {
        host = Object::Create("host")->AddComponent<Host>();
        int count = 0;
        TaskHandle handle = StartTask(host.Get(), Counter(count));
        StepFrames(2);
        // One from the start call and two from the frames.
        EXPECT_EQ(count, 3) << c.name;
        c.end(*this, handle);
        StepFrames(3);
        EXPECT_EQ(count, 3) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        // After the destroyed case there is no object left to reactivate.
        if (host)
            host->GetObject()->SetActive(true);
        StepFrames(2);
        EXPECT_EQ(count, 3) << c.name << " resumed after reactivation";
    }
}

// Waits a frame first, so that the error arises in the frame loop and not inside StartTask.
Task Thrower() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
}

Task Inner(std::vector<std::string>& steps) {
    steps.push_back("inner");
    co_await WaitSeconds(0.2);
    steps.push_back("inner done");
}

Task Outer(std::vector<std::string>& steps) {
    co_await Inner(steps);
    steps.push_back("outer done");
}

TEST_F(TaskTest, ExceptionIsLoggedAndEndsOnlyThatTask) {
    LogCapture log;
    int count = 0;
    TaskHandle failing = StartTask(host.Get(), Thrower());
    StartTask(host.Get(), Counter(count));
    StepFrames(3);
    EXPECT_EQ(log.Count(LogLevel::Exception, "task failed"), 1);
    EXPECT_FALSE(failing.IsRunning());
    // One at the start plus three frames: the counter missed none, including the frame in which
    // the other task threw.
    EXPECT_EQ(count, 4);
}

// The inner wait of 0.2 s takes two frames, and the outer task goes on in the same frame in which
// the inner one ends.
TEST_F(TaskTest, AwaitedTaskRunsToItsEndInsideTheOuterOne) {
    StartTask(host.Get(), Outer(steps));
    EXPECT_EQ(steps, std::vector<std::string>{"inner"});
    StepFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

// The operation is taken by value, so the coroutine holds its own handle; a result set through the
// caller's handle still reaches it.
Task AwaitOperation(AsyncOperation<int> operation, std::vector<std::string>& steps) {
    co_await operation;
    steps.push_back(std::to_string(operation.Result()));
}

TEST_F(TaskTest, ResumesWhenAnAsynchronousOperationCompletes) {
    auto operation = AsyncOperation<int>::Create();
    StartTask(host.Get(), AwaitOperation(operation, steps));
    StepFrames(3);
    EXPECT_TRUE(steps.empty());
    operation.SetResult(42);
    StepFrames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"42"});
}

} // namespace
