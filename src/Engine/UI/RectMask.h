#pragma once
// Clips everything below it (drawing and pointer hits) to its rectangle. A rotated mask clips
// to the screen-aligned box around it; nested masks intersect.
#include "Engine/Core/Component.h"
#include "Engine/UI/CanvasElements.h"

namespace Engine {

class RectMask : public Component {
protected:
    void OnEnable() override { CanvasElements::Enter(GetObject(), this); }
    void OnDisable() override { CanvasElements::Leave(GetObject(), this); }
};

} // namespace Engine
