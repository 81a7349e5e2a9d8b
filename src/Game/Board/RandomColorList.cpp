/*
 * Chooses between two palettes by the accessibility option and draws word colours from the one in
 * use. The choice is made anew at each call, so a changed option takes effect at the next draw.
 */
#include "Game/Board/RandomColorList.h"

#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Common/ShuffleExtensions.h"
#include "Game/Common/SystemRandom.h"

#include <utility>

namespace Halvane::Quillory {

namespace {
constexpr Engine::Color k_fallbackColor{0.42f, 0.44f, 0.56f, 1};
} // namespace

const std::vector<Engine::Color>& RandomColorList::Palette() const {
    const bool safe = AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors);
    return safe && !safeColors.empty() ? safeColors : colors;
}

std::vector<Engine::Color>& RandomColorList::Palette() {
    // The cast is sound because this overload runs on a non-const object, whose lists are
    // themselves not const.
    return const_cast<std::vector<Engine::Color>&>(std::as_const(*this).Palette());
}

std::vector<Engine::Color> RandomColorList::GetRandomColors() {
    std::vector<Engine::Color>& palette = Palette();
    ShuffleExtensions::Shuffle(palette);
    return palette;
}

Engine::Color RandomColorList::PickColor(const std::vector<Engine::Color>& freeColors,
                                         const RandomColorList* palette) {
    // The pick stays in the list, so a caller that wants distinct colours has to remove it.
    // Passing the size as the upper bound relies on Next excluding it.
    if (!freeColors.empty())
        return freeColors[SystemRandom::Next(0, int(freeColors.size()))];
    if (palette && !palette->Palette().empty()) {
        const std::vector<Engine::Color>& whole = palette->Palette();
        return whole[SystemRandom::Next(0, int(whole.size()))];
    }
    return k_fallbackColor;
}

} // namespace Halvane::Quillory
