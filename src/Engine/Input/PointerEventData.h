#pragma once
// What a pointer handler is told: positions are screen pixels, origin bottom left, y up.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class Object;

struct PointerEventData {
    Vector2 position;
    Vector2 delta;         // since the previous pointer event
    Vector2 pressPosition; // where the pointer went down
    Vector2 scrollDelta;   // wheel steps, y up
    Ref<Object> pointerPress;
    Ref<Object> pointerDrag;
    bool dragging = false;
};

} // namespace Engine
