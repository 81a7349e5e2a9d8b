#pragma once
// Keeps a sliced image's borders as thick, relative to its width, as they are in its texture:
// the pixels-per-unit multiplier follows texture width / rectangle width.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Halvane::Quillory {

class KeepPPUMRatio : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image; // a sliced image (set in the editor)

    // Applies the ratio now.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    // Follows changes of the rectangle's size.
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::RectTransform> m_Rect;
    float m_appliedWidth = -1;
};

} // namespace Halvane::Quillory
