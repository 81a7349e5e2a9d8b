/*
 * Keeps one task-hosting component alive and starts tasks on it; the first use finds or creates
 * it, later ones take it from _instance.
 */
#include "Tessivar/Utils/SimpleTaskExecutor.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Tessivar::Utils {

SimpleTaskExecutor* SimpleTaskExecutor::Instance() {
    if (!_instance) {
        auto* executor = Engine::Scene::Find<SimpleTaskExecutor>();
        if (!executor)
            executor =
                Engine::Object::Create("SimpleTaskExecutor")->AddComponent<SimpleTaskExecutor>();
        // Applies to an adopted executor too, which would otherwise go with its scene.
        Engine::Object::DontDestroyOnLoad(executor->GetObject());
        _instance = executor;
    }
    return _instance.Get();
}

Engine::TaskHandle SimpleTaskExecutor::RunRoutine(Engine::Task routine) {
    return Engine::StartTask(Instance(), std::move(routine));
}

void SimpleTaskExecutor::BreakRoutine(Engine::TaskHandle routine) {
    routine.Stop();
}

} // namespace Tessivar::Utils
