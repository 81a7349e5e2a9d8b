/*
 * Replaces the active scene by running registered builders, either at once or through operations
 * polled every frame. LoadScene marks the old objects destroyed and parks their scene in
 * m_unloaded, which the runtime empties after its flush. AdvanceLoads ends in the same LoadScene.
 */
#include "Engine/Core/SceneManager.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

namespace Engine {

SceneManager::SceneManager()
    : m_active(std::make_unique<Scene>("Untitled")),
      m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() {
    return Runtime::Current().Scenes();
}

void SceneManager::Register(std::string name, Builder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    return {m_active.get(), m_persistent.get()};
}

bool SceneManager::LoadScene(const std::string& name) {
    auto it = m_builders.find(name);
    if (it == m_builders.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    for (Object* top : m_active->RootObjects())
        Object::Destroy(top);
    // The old scene has to outlive this call, since its root still owns the objects waiting for
    // destruction.
    m_unloaded.push_back(std::move(m_active));
    // In place before the builder runs, so that ActiveScene is already the new scene there.
    m_active = std::make_unique<Scene>(name);
    ConstructionBatch batch;
    it->second();
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->m_sceneName = name;
    m_loads.push_back(operation);
    return operation;
}

void SceneManager::AdvanceLoads() {
    // A copy, because activation erases from m_loads and builders or Completed handlers may add to
    // it.
    auto loads = m_loads;
    for (auto& load : loads) {
        // Loading itself is immediate; two frames of progress keep the contract observable.
        if (load->m_progress < 0.9f) {
            // Progress goes 0, 0.45, 0.9 over two calls; the third can activate.
            load->m_progress = std::min(0.9f, load->m_progress + 0.45f);
            continue;
        }
        if (!load->allowSceneActivation)
            continue;
        // Removed before loading, so a builder that throws is not run again next frame.
        std::erase(m_loads, load);
        LoadScene(load->m_sceneName);
        load->m_progress = 1;
        load->m_done = true;
        load->Completed.Raise();
    }
}

void SceneManager::DeleteUnloadedScenes() {
    m_unloaded.clear();
}

// Both scenes stay; their objects go in the flush that follows.
void SceneManager::UnloadAll() {
    for (Scene* scene : LoadedScenes())
        for (Object* top : scene->RootObjects())
            Object::Destroy(top);
    m_loads.clear();
}

} // namespace Engine
