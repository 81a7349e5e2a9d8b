// The frame loop's clocks, phase order, main-thread dispatcher and asynchronous operations.
#include "Engine/Core/AggregateError.h"
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/MainThreadDispatcher.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

// Drives a Runtime one Step at a time and checks what a frame does to the static Time values, to
// hooks and component callbacks, and to work handed over from other threads. The fixture builds
// the runtime before each test body, so objects, hooks and operations are made while it exists.
// Posts and continuations from a worker wait until the main thread calls Step, which is why those
// tests look at the state both before and after it. The last test needs no runtime and checks only
// how nested errors are flattened.
struct FrameLoopTest : ::testing::Test {
    Runtime runtime;
};

TEST_F(FrameLoopTest, GameTimeIsScaledAndRealTimeIsNot) {
    runtime.Step(0.1);
    Time::timeScale = 0.5f;
    runtime.Step(0.1);
    runtime.Step(0.1);
    // The scale applies to the steps taken after it was set: 0.1 + 0.05 + 0.05 = 0.2, while real
    // time adds up to 0.3.
    EXPECT_NEAR(Time::time, 0.2, 1e-9);
    EXPECT_NEAR(Time::unscaledTime, 0.3, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
    EXPECT_EQ(Time::frameCount, 3);
    runtime.Step(-1); // a clock going backwards never moves time back
    EXPECT_NEAR(Time::unscaledTime, 0.3, 1e-9);
}

class PhaseRecorder : public Component {
public:
    std::vector<std::string>* phases = nullptr;

protected:
    void Update() override { phases->push_back("Update"); }
    void LateUpdate() override { phases->push_back("LateUpdate"); }
    void OnDestroy() override { phases->push_back("Destroy"); }
};

TEST_F(FrameLoopTest, PhasesRunInFrameOrder) {
    std::vector<std::string> phases;
    auto* recorder = Object::Create("r")->AddComponent<PhaseRecorder>();
    // The overrides dereference this pointer without a check, so it must be set before the first
    // Step.
    recorder->phases = &phases;
    // The hooks are added in the reverse of frame order, so the expected sequence can come only
    // from their phases.
    runtime.AddFrameHook(FramePhase::Draw, [&] { phases.push_back("Draw"); });
    runtime.AddFrameHook(FramePhase::Layout, [&] { phases.push_back("Layout"); });
    int input = runtime.AddFrameHook(FramePhase::Input, [&] {
        phases.push_back("Input");
        // Input comes before the update phases, so a recorder destroyed here gets neither Update
        // nor LateUpdate, and its Destroy still waits until after Draw.
        Object::Destroy(recorder->GetObject());
    });
    runtime.Step(0.016); // first frame: the recorder starts, then is destroyed at the end
    EXPECT_EQ(phases, (std::vector<std::string>{"Input", "Layout", "Draw", "Destroy"}));
    // The hook captures the recorder, which no longer exists after that step, so it must not run
    // again.
    runtime.RemoveFrameHook(input);
}

TEST_F(FrameLoopTest, WorkerPostsRunOnTheMainThreadAtTheNextFrameInOrder) {
    std::vector<int> order;
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i)
                MainThreadDispatcher::Post([&, w, i] {
                    // These two variables need no lock: the posts run inside Step, on the thread
                    // that reads them afterwards.
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    order.push_back(w * 1000 + i);
                });
        });
    // Joining first puts all 200 posts in the queue before Step, so a single frame must run them
    // all.
    for (auto& worker : workers)
        worker.join();
    EXPECT_TRUE(order.empty());
    runtime.Step(0.016);
    ASSERT_EQ(order.size(), 200u);
    EXPECT_TRUE(allOnMain);
    // Each worker's posts keep their order.
    std::vector<int> last(4, -1);
    // A value holds worker and index, so 2007 is post 7 of worker 2. Workers may interleave
    // freely; starting from -1 lets index 0 pass.
    for (int value : order) {
        EXPECT_GT(value % 1000, last[value / 1000]);
        last[value / 1000] = value % 1000;
    }
}

TEST_F(FrameLoopTest, OperationKeepsItsFirstOutcomeAndContinuesOnTheMainThread) {
    auto operation = AsyncOperation<std::string>::Create();
    std::vector<std::string> seen;
    operation.ContinueWith(
        [&](const AsyncOperation<std::string>& done) { seen.push_back(done.Result()); });
    std::thread([operation]() mutable {
        operation.SetResult("first");
        // The outcome is already set, so this error is dropped and the operation stays succeeded.
        operation.SetError(std::make_exception_ptr(std::runtime_error("late")));
    }).join();
    EXPECT_TRUE(seen.empty());
    runtime.Step(0.016);
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_TRUE(operation.IsSucceeded());
}

TEST(AggregateErrorTest, FlattenReachesTheInnermostErrors) {
    auto inner1 = std::make_exception_ptr(std::runtime_error("one"));
    auto inner2 = std::make_exception_ptr(std::runtime_error("two"));
    auto nested = std::make_exception_ptr(AggregateError({inner1}));
    AggregateError outer({nested, inner2});
    std::vector<std::string> messages;
    for (auto& error : outer.Flatten()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        }
    }
    // The nested aggregate is replaced, in its place, by the error it holds, so "one" comes before
    // "two".
    EXPECT_EQ(messages, (std::vector<std::string>{"one", "two"}));
}

} // namespace
