#pragma once
// Clips everything below it (drawing and pointer hits) to its rectangle. A rotated mask clips
// to the screen-aligned box around it; nested masks intersect.
#include "Engine/Core/Component.h"

namespace Engine {

class RectMask : public Component {};

} // namespace Engine
