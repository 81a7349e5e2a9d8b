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
    const std::vector<Engine::Color>& Palette() const;
    std::vector<Engine::Color>& Palette();
    // Shuffles the palette in use in place and returns a copy in the new order.
    std::vector<Engine::Color> GetRandomColors();

    // The colour of a word that has none yet: one of the free colours at random. With none left
    // (a level with more words than the palette has colours) one of the whole palette in use, so
    // that the words coloured last share colours; a fixed neutral colour when there is no palette.
    static Engine::Color PickColor(const std::vector<Engine::Color>& freeColors,
                                   const RandomColorList* palette);
};

} // namespace Halvane::Quillory
