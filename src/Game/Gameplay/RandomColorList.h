#pragma once
// The palettes of word colours: the usual one and the one for players who tell colours apart
// poorly, used while the safe word colours are on. Each level takes one shuffled copy of the
// palette in use as its free colours.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

#include <vector>

namespace Halvane::Quillory {

class RandomColorList : public Engine::Component {
public:
    std::vector<Engine::Color> colors;
    std::vector<Engine::Color> safeColors; // none: colors serve for both

    // The palette in use now.
    std::vector<Engine::Color>& Palette();
    // Shuffles the palette in use in place and returns a copy in the new order.
    std::vector<Engine::Color> GetRandomColors();
};

} // namespace Halvane::Quillory
