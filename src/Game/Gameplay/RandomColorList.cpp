#include "Game/Gameplay/RandomColorList.h"

#include "Game/Extensions/ShufferExtensions.h"
#include "Game/Extensions/SystemRandom.h"

namespace Halvane::Quillory {

namespace {
constexpr Engine::Color k_fallbackColor{0.42f, 0.44f, 0.56f, 1};
}

std::vector<Engine::Color> RandomColorList::GetRandomColors() {
    ShufferExtensions::Shuffer(colors);
    return colors;
}

Engine::Color RandomColorList::PickColor(const std::vector<Engine::Color>& freeColors,
                                         const RandomColorList* palette) {
    if (!freeColors.empty())
        return freeColors[SystemRandom::Next(0, int(freeColors.size()))];
    if (palette && !palette->colors.empty())
        return palette->colors[SystemRandom::Next(0, int(palette->colors.size()))];
    return k_fallbackColor;
}

} // namespace Halvane::Quillory
