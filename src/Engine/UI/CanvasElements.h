#pragma once
// Which live graphic, canvas group and mask each object carries. Those components enter here
// when enabled and leave when disabled, so the canvas walk finds them with one look-up per
// object instead of searching and casting every component every frame.
#include <unordered_map>

namespace Engine {

class CanvasGroup;
class Graphic;
class Object;
class RectMask;

class CanvasElements {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
    };

    // None for an object with none of the three.
    static const Entry* Find(const Object* object);
    static void Enter(const Object* object, Graphic* graphic);
    static void Enter(const Object* object, CanvasGroup* group);
    static void Enter(const Object* object, RectMask* mask);
    static void Leave(const Object* object, const void* component);

private:
    static inline std::unordered_map<const Object*, Entry> s_entries;
};

} // namespace Engine
