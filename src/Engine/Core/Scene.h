#pragma once
// A loaded scene: a hidden root that owns the scene's top-level objects.
#include "Engine/Core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& Name() const { return m_name; }
    std::vector<Object*> RootObjects() const;
    Object& Root() const { return *m_root; }

    // The first component of type T in the loaded scenes (the persistent root included),
    // inactive objects included; none when there is none.
    template <class T> static T* Find();
    template <class T> static std::vector<T*> FindAll();

private:
    std::string m_name;
    std::unique_ptr<Object> m_root;
};

} // namespace Engine

#include "Engine/Core/SceneManager.h"

namespace Engine {

template <class T> T* Scene::Find() {
    for (Scene* scene : SceneManager::Current().LoadedScenes())
        for (auto& top : scene->Root().Children())
            if (!top->IsDestroyed())
                if (auto* found = top->GetComponentInChildren<T>(true))
                    return found;
    return nullptr;
}

template <class T> std::vector<T*> Scene::FindAll() {
    std::vector<T*> all;
    for (Scene* scene : SceneManager::Current().LoadedScenes())
        for (auto& top : scene->Root().Children())
            if (!top->IsDestroyed())
                for (auto* found : top->GetComponentsInChildren<T>(true))
                    all.push_back(found);
    return all;
}

} // namespace Engine
