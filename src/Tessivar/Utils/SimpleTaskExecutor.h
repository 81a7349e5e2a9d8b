#pragma once
// A persistent host for frame-driven tasks: a task started here keeps running when whatever
// started it is hidden or destroyed, and across scene changes.
//
//   Tessivar::Utils::SimpleTaskExecutor::RunRoutine(ShareAfterDelay());
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"

namespace Tessivar::Utils {

class SimpleTaskExecutor : public Engine::Component {
public:
    // The live executor: adopted from the loaded scenes or created on an object of its own,
    // and kept alive across scene changes.
    static SimpleTaskExecutor* Instance();
    // Starts routine on the executor; its first step runs within this call.
    static Engine::TaskHandle RunRoutine(Engine::Task routine);
    // Stops the task for good; a handle of a finished task is ignored.
    static void BreakRoutine(Engine::TaskHandle routine);

private:
    static inline Engine::Ref<SimpleTaskExecutor> _instance;
};

} // namespace Tessivar::Utils
