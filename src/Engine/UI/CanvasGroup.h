#pragma once
// Settings for a whole subtree: alpha multiplies down the tree; a non-interactable group keeps
// every pointer event from its subtree (the subtree still blocks what lies below); a group that
// does not block raycasts lets the pointer pass through its subtree.
#include "Engine/Core/Component.h"
#include "Engine/UI/CanvasElements.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

protected:
    void OnEnable() override { CanvasElements::Enter(GetObject(), this); }
    void OnDisable() override { CanvasElements::Leave(GetObject(), this); }
};

} // namespace Engine
