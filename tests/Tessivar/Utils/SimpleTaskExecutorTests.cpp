/*
 * Starts coroutine tasks through a shared executor component and steps the runtime by hand to see
 * when they resume. The executor is found or created on first use and lives in the persistent
 * scene, which is why its tasks survive a scene change.
 */
#include "Tessivar/Utils/SimpleTaskExecutor.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Tessivar::Utils::SimpleTaskExecutor;

namespace {

// Holds trace by reference, so the vector has to exist whenever the task resumes.
Engine::Task Steps(std::vector<std::string>& trace, double wait) {
    trace.push_back("first");
    co_await Engine::WaitSeconds(wait);
    trace.push_back("after wait");
}

struct SimpleTaskExecutorTest : ::testing::Test {
    Engine::Runtime runtime;
    std::vector<std::string> trace;

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(0.1);
    }
};

} // namespace

TEST_F(SimpleTaskExecutorTest, CreatesOnePersistentExecutorOnFirstUse) {
    auto* first = SimpleTaskExecutor::Instance();
    auto* second = SimpleTaskExecutor::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Engine::Scene::FindAll<SimpleTaskExecutor>().size(), 1u);
    EXPECT_EQ(first->Name(), "SimpleTaskExecutor");
    EXPECT_EQ(first->GetObject()->GetScene(), &runtime.Scenes().PersistentScene());
}

TEST_F(SimpleTaskExecutorTest, AdoptsAnExecutorAlreadyInTheScene) {
    auto* placed = Engine::Object::Create("Services")->AddComponent<SimpleTaskExecutor>();
    EXPECT_EQ(SimpleTaskExecutor::Instance(), placed);
    // Adopting the component also takes its object to the persistent scene.
    EXPECT_EQ(placed->GetObject()->GetScene(), &runtime.Scenes().PersistentScene());
}

TEST_F(SimpleTaskExecutorTest, FirstStepRunsAtOnceAndTheTaskOutlivesASceneChange) {
    runtime.Scenes().Register("Next", [] { Engine::Object::Create("Next scene content"); });
    auto* executor = SimpleTaskExecutor::Instance();
    SimpleTaskExecutor::RunRoutine(Steps(trace, 0.5));
    // Checked before a frame has run: the task reaches its first wait inside RunRoutine.
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));

    runtime.Scenes().LoadScene("Next");
    // Two frames make 0.2 s of the 0.5 s wait; the three below complete it.
    Run(2);
    EXPECT_EQ(SimpleTaskExecutor::Instance(), executor);
    Run(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "after wait"}));
}

TEST_F(SimpleTaskExecutorTest, ABrokenRoutineNeverResumes) {
    auto handle = SimpleTaskExecutor::RunRoutine(Steps(trace, 0.3));
    Run(1);
    SimpleTaskExecutor::BreakRoutine(handle);
    // Goes well past the 0.3 s wait, so the task would have resumed by now if still running.
    Run(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(handle.IsRunning());
}
