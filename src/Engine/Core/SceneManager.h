#pragma once
// Named scenes and their loading. A scene is a builder function that creates its objects at the
// top level; loading a scene replaces the active one (its objects are destroyed at the end of the
// frame). The persistent scene holds what DontDestroyOnLoad moved there.
#include "Engine/Core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;

// A background scene load. Progress climbs to 0.9 and holds there while activation is held
// back; once allowSceneActivation is true the scene activates at the start of a later frame and
// progress becomes 1.
class SceneLoadOperation {
public:
    bool allowSceneActivation = true;
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }
    const std::string& SceneName() const { return m_sceneName; }
    Event<> Completed;

private:
    friend class SceneManager;
    std::string m_sceneName;
    float m_progress = 0;
    bool m_done = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    SceneManager();
    ~SceneManager();
    static SceneManager& Current();

    void Register(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const { return m_builders.contains(name); }
    // Replaces the active scene now; false (with an error logged) for an unknown name.
    bool LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene() const { return *m_active; }
    Scene& PersistentScene() const { return *m_persistent; }
    std::vector<Scene*> LoadedScenes() const;

    // Frame loop: advances background loads, and deletes unloaded scenes at the end of a frame.
    void AdvanceLoads();
    void DeleteUnloadedScenes();
    void UnloadAll();

private:
    std::map<std::string, Builder> m_builders;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::vector<std::unique_ptr<Scene>> m_unloaded;
    std::vector<std::shared_ptr<SceneLoadOperation>> m_loads;
};

} // namespace Engine
