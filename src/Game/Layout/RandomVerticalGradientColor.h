#pragma once
// Gives a gradient one of its colour pairs, chosen at random when it is created.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/VerticalGradient.h"
#include "Game/Layout/ColorPair.h"

#include <vector>

namespace Halvane::Quillory {

class RandomVerticalGradientColor : public Engine::Component {
public:
    // Set in the editor.
    Engine::Ref<Engine::VerticalGradient> gradient;
    std::vector<ColorPair> colors;

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
