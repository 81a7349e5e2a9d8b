#pragma once
// Keeps its rectangle at an aspect ratio (width / height): one side follows the other, or the
// rectangle fits inside its parent, or it covers (envelops) its parent, centred.
#include "Engine/Core/Component.h"
#include "Engine/UI/ILayoutController.h"

namespace Engine {

class AspectRatioFitter : public Component, public ILayoutController {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode aspectMode = Mode::None;
    float aspectRatio = 1;

    void UpdateRect();
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { UpdateRect(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
