#pragma once
// The palette of word colours. Each level takes one shuffled copy as its free colours.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

#include <vector>

namespace Halvane::Quillory {

class RandomColorList : public Engine::Component {
public:
    std::vector<Engine::Color> colors;

    // Shuffles the palette in place and returns a copy in the new order.
    std::vector<Engine::Color> GetRandomColors();
};

} // namespace Halvane::Quillory
