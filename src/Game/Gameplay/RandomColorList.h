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

    // The colour of a word that has none yet: one of the free colours at random. With none left
    // (a level with more words than the palette has colours) one of the whole palette, so that
    // the words coloured last share colours; a fixed neutral colour when there is no palette.
    static Engine::Color PickColor(const std::vector<Engine::Color>& freeColors,
                                   const RandomColorList* palette);
};

} // namespace Halvane::Quillory
