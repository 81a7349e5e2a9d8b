#pragma once
// An object of the scene tree: a name, a parent, ordered children, an active flag and
// components. Every object carries a RectTransform as its first component.
//
// Children are owned by their parent; top-level objects by their scene. Destroy marks an object
// (and its subtree) and the frame loop deletes it at the end of the frame; detaching from the
// parent happens at once.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RectTransform;
class Scene;

class Object : public Referenceable {
public:
    // A new active object under parent, or at the top level of the active scene.
    static Object* Create(std::string name, Object* parent = nullptr);
    // Marks for deletion at the end of the frame; inactive at once. Safe to call twice.
    static void Destroy(Object* object);
    static void Destroy(Component* component);
    // Moves a top-level object (or the top of its tree) to the root that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    Object* Parent() const { return m_parent && !m_parent->m_isRoot ? m_parent : nullptr; }
    Scene* GetScene() const;
    // Reparents at once (nullptr: the top level of this object's scene). The rect transform's
    // values are kept, so the object takes its place in the new parent's rectangle.
    void SetParent(Object* parent, int siblingIndex = -1);
    int ChildCount() const { return int(m_children.size()); }
    Object* Child(int index) const { return m_children.at(index).get(); }
    // A direct child by name, or a path of names separated by '/'.
    Object* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const Object* ancestor) const;
    // Detaches every child at once and destroys them at the end of the frame.
    void DestroyChildren();

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return m_destroyed; }

    RectTransform& Transform() const { return *m_transform; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AdoptComponent(std::move(component));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed)
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed)
                found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive subtrees only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : m_children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->m_parent)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return m_children; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;

    Object(std::string name, Scene* scene);
    void AdoptComponent(std::unique_ptr<Component> component);
    void RefreshHierarchyActivity();
    void MarkDestroyed();
    std::unique_ptr<Object> Detach();
    void AttachTo(Object* parent, std::unique_ptr<Object> self, int siblingIndex);
    void SetSceneRecursive(Scene* scene);
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy)
            return;
        for (auto* t : GetComponents<T>())
            found.push_back(t);
        for (auto& child : m_children)
            child->CollectInChildren(found, includeInactive);
    }

    std::string m_name;
    Object* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    RectTransform* m_transform = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyed = false;
    bool m_isRoot = false; // a scene's hidden root: never reported as a parent
};

template <class T> T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_object->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return m_object->GetComponentInParent<T>();
}

} // namespace Engine
