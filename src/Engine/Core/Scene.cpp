/*
 * Gives a scene its root object, active from the start, and lists the top-level objects under it.
 */
#include "Engine/Core/Scene.h"

namespace Engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {
    m_root.reset(new Object(m_name, this));
    m_root->m_isRoot = true;
    m_root->m_activeInHierarchy = true;
}

Scene::~Scene() = default;

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> roots;
    // Destroyed objects can remain children until the flush, so they are skipped.
    for (auto& child : m_root->Children())
        if (!child->IsDestroyed())
            roots.push_back(child.get());
    return roots;
}

} // namespace Engine
