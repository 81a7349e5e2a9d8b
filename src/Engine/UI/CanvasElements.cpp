/*
 * Maps an object to its live canvas components. Enter fills one slot and Leave empties it.
 */
#include "Engine/UI/CanvasElements.h"

namespace Engine {

// The pointer stays good until Leave erases the entry, since growth of the map does not move its
// elements.
const CanvasElements::Entry* CanvasElements::Find(const Object* object) {
    auto it = s_entries.find(object);
    return it == s_entries.end() ? nullptr : &it->second;
}

void CanvasElements::Enter(const Object* object, Graphic* graphic) {
    s_entries[object].graphic = graphic;
}

void CanvasElements::Enter(const Object* object, CanvasGroup* group) {
    s_entries[object].group = group;
}

void CanvasElements::Enter(const Object* object, RectMask* mask) {
    s_entries[object].mask = mask;
}

void CanvasElements::Leave(const Object* object, const void* component) {
    auto it = s_entries.find(object);
    if (it == s_entries.end())
        return;
    Entry& e = it->second;
    // Only the leaving component's own slot is cleared: a second graphic that has taken the slot
    // stays when the first one leaves.
    if (e.graphic == component)
        e.graphic = nullptr;
    if (static_cast<const void*>(e.group) == component)
        e.group = nullptr;
    if (static_cast<const void*>(e.mask) == component)
        e.mask = nullptr;
    if (!e.graphic && !e.group && !e.mask)
        s_entries.erase(it);
}

} // namespace Engine
