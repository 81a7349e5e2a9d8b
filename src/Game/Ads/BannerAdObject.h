#pragma once
// Marks a screen that shows the banner: when it starts, it asks the banner unit for the banner.
#include "Engine/Core/Component.h"

namespace Halvane::Quillory {

class BannerAdObject : public Engine::Component {
protected:
    void Start() override;
};

} // namespace Halvane::Quillory
