/*
 * Maintains the scene tree: ownership of children, sibling order, activity and deferred
 * destruction. Moves between parents go through Detach, which hands out the owning pointer, and
 * AttachTo, which stores it again and then updates scene and activity. RefreshHierarchyActivity
 * passes a change of activity to the components first and the children after, and the components
 * run their callbacks from there. Those callbacks may alter the tree, so code that continues after
 * them holds Refs or checks parents again.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"

#include <algorithm>

namespace Engine {

Object::Object(std::string name, Scene* scene) : m_name(std::move(name)), m_scene(scene) {}

// The order is spelled out because members are destroyed in reverse order of declaration, which
// would delete m_components before m_children.
Object::~Object() {
    // Children first, then components, so nothing sees a half-deleted parent.
    m_children.clear();
    m_components.clear();
}

Object* Object::Create(std::string name, Object* parent) {
    Scene* scene = parent ? parent->m_scene : &SceneManager::Current().ActiveScene();
    Object* owner = parent ? parent : &scene->Root();
    std::unique_ptr<Object> object(new Object(std::move(name), scene));
    Object* raw = object.get();
    auto transform = std::make_unique<RectTransform>();
    raw->m_transform = transform.get();
    transform->Attach(raw);
    // Stored directly instead of through AdoptComponent; its first refresh comes from AttachTo,
    // once the object has its place in the tree.
    raw->m_components.push_back(std::move(transform));
    raw->AttachTo(owner, std::move(object), -1);
    return raw;
}

Scene* Object::GetScene() const {
    return m_scene;
}

void Object::AdoptComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(this);
    m_components.push_back(std::move(component));
    // Comes after the component is stored, so its Awake can already find it through GetComponent.
    raw->RefreshLive();
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    RefreshHierarchyActivity();
}

void Object::RefreshHierarchyActivity() {
    // A root counts as active here because it has no parent, so this calculation would give false
    // for the root itself.
    bool parentActive = m_parent && (m_parent->m_isRoot || m_parent->m_activeInHierarchy);
    bool active = parentActive && m_activeSelf && !m_destroyed;
    if (active == m_activeInHierarchy)
        return;
    m_activeInHierarchy = active;
    Ref<Object> self(this);
    // Callbacks can add or remove components, so the loop runs over a copy of weak references, not
    // over m_components.
    std::vector<Ref<Component>> components(m_components.begin(), m_components.end());
    for (auto& c : components) {
        if (c)
            c->RefreshLive();
        if (!self)
            return;
    }
    std::vector<Ref<Object>> children;
    for (auto& child : m_children)
        children.emplace_back(child.get());
    // A child that a callback moved elsewhere was already refreshed by AttachTo under its new
    // parent.
    for (auto& child : children)
        if (child && child->m_parent == this)
            child->RefreshHierarchyActivity();
}

int Object::SiblingIndex() const {
    if (!m_parent)
        return 0;
    auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return int(i);
    return 0;
}

// The index counts positions after this object is taken out. With A, B, C, moving A to 1 leaves B,
// C and gives B, A, C; -1 gives B, C, A. No activity refresh is needed, since the parent ends up
// the same.
void Object::SetSiblingIndex(int index) {
    if (!m_parent)
        return;
    Object* parent = m_parent;
    auto self = Detach();
    auto& siblings = parent->m_children;
    if (index < 0 || index > int(siblings.size()))
        index = int(siblings.size());
    siblings.insert(siblings.begin() + index, std::move(self));
    m_parent = parent;
}

// Needs a non-null m_parent. The caller must store the returned pointer in a child list, or the
// object is deleted with it. Scene and activity stay as they were.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Object>& o) { return o.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return self;
}

void Object::AttachTo(Object* parent, std::unique_ptr<Object> self, int siblingIndex) {
    auto& siblings = parent->m_children;
    if (siblingIndex < 0 || siblingIndex > int(siblings.size()))
        siblingIndex = int(siblings.size());
    siblings.insert(siblings.begin() + siblingIndex, std::move(self));
    m_parent = parent;
    // Done before the refresh, so callbacks already see the new scene. A parent without a scene
    // leaves the old one in place.
    if (parent->m_scene != m_scene && parent->m_scene)
        SetSceneRecursive(parent->m_scene);
    RefreshHierarchyActivity();
}

void Object::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& child : m_children)
        child->SetSceneRecursive(scene);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = m_parent; o; o = o->m_parent)
        if (o == ancestor)
            return true;
    return false;
}

void Object::SetParent(Object* parent, int siblingIndex) {
    // Moving an object under itself or its own descendant would make a cycle of owners cut off
    // from the tree.
    if (m_destroyed || parent == this || (parent && parent->IsChildOf(this)))
        return;
    Object* target = parent ? parent : &m_scene->Root();
    if (target == m_parent) {
        SetSiblingIndex(siblingIndex);
        return;
    }
    auto self = Detach();
    AttachTo(target, std::move(self), siblingIndex);
}

Object* Object::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& child : m_children) {
        if (child->m_destroyed || child->m_name != head)
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        // A failed match does not end the search: for "A/B", if the first child named A has no B,
        // a later sibling named A is tried.
        if (auto* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Object::MarkDestroyed() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    for (auto& child : m_children)
        child->MarkDestroyed();
}

void Object::Destroy(Object* object) {
    if (!object || object->m_destroyed || object->m_isRoot)
        return;
    Ref<Object> ref(object);
    // The whole subtree is marked before any callback runs, so an OnDisable sees each of these
    // objects as destroyed.
    object->MarkDestroyed();
    // Deactivate the subtree so OnDisable runs now, as it would for any deactivation.
    object->m_activeInHierarchy = true;
    // With m_destroyed set the new state is false, and the flag was just forced to true, so the
    // early return is not taken even for an object that was already inactive.
    object->RefreshHierarchyActivity();
    if (ref)
        Runtime::Current().QueueDestroy(object);
}

void Object::Destroy(Component* component) {
    if (!component || component->m_destroyed)
        return;
    // Transform() dereferences m_transform without a check, so the object must keep it.
    if (component == component->m_object->m_transform) {
        Log::Error("A rect transform cannot be removed from its object", component);
        return;
    }
    // Set first, so RefreshLive sees the component as inactive and runs OnDisable if it was live.
    component->m_destroyed = true;
    component->RefreshLive();
    Runtime::Current().QueueDestroy(component);
}

void Object::DestroyChildren() {
    auto& graveyard = Runtime::Current().Graveyard();
    while (!m_children.empty()) {
        Object* child = m_children.back().get();
        Destroy(child);
        // An OnDisable run by Destroy may have moved the child already, for instance by calling
        // DestroyChildren on this same object.
        if (child->m_parent == this) {
            auto self = child->Detach();
            // The graveyard takes over ownership, so the child outlives this call although it has
            // left m_children.
            graveyard.m_children.push_back(std::move(self));
            child->m_parent = &graveyard;
        }
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || object->m_destroyed)
        return;
    // Parent() hides the scene root, so the climb stops at the top-level object and the whole tree
    // moves.
    while (object->Parent())
        object = object->Parent();
    Scene& persistent = SceneManager::Current().PersistentScene();
    if (object->m_scene == &persistent)
        return;
    auto self = object->Detach();
    object->AttachTo(&persistent.Root(), std::move(self), -1);
}

} // namespace Engine
