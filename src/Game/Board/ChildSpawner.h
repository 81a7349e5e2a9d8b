#pragma once
// Makes objects from a template as children of its own object, and removes them all at once:
// the found lines and the hint dots of the board.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <functional>

namespace Halvane::Quillory {

template <class T> class ChildSpawner : public Engine::Component {
public:
    // Builds one object under parent and returns its component.
    using Template = std::function<T*(Engine::Object* parent)>;
    explicit ChildSpawner(Template prefab) : m_prefab(std::move(prefab)) {}

    // A new one as the last child, active.
    T* Create() {
        T* made = m_prefab(GetObject());
        made->GetObject()->SetActive(true);
        return made;
    }
    // Removes every child at once.
    void Clear() { GetObject()->DestroyChildren(); }

private:
    Template m_prefab;
};

} // namespace Halvane::Quillory
