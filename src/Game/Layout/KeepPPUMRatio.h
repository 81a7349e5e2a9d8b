#pragma once
// Keeps a sliced image's borders as thick, relative to its width, as they are in its texture:
// the pixels-per-unit multiplier follows texture width / rectangle width.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"

namespace Halvane::Quillory {

class KeepPPUMRatio : public Engine::Component {
public:
    explicit KeepPPUMRatio(Engine::Ref<Engine::Image> slicedImage)
        : m_image(std::move(slicedImage)) {}

    // Applies the ratio now.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    // Follows changes of the rectangle's size.
    void LateUpdate() override;
    void OnDisable() override;

private:
    const Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::RectTransform> m_rect;
    float m_appliedWidth = -1;
};

} // namespace Halvane::Quillory
