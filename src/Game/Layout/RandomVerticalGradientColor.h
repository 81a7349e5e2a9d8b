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
    explicit RandomVerticalGradientColor(Engine::Ref<Engine::VerticalGradient> gradient)
        : m_gradient(std::move(gradient)) {}

    std::vector<ColorPair> colors; // to choose from

protected:
    void Awake() override;

private:
    const Engine::Ref<Engine::VerticalGradient> m_gradient;
};

} // namespace Halvane::Quillory
