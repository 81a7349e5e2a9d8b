/*
 * Lends out the word colours: GetRandomColors shuffles the stored palette itself, so its order
 * carries over to the next call, but returns a copy the caller may use up.
 */
#include "Game/Gameplay/RandomColorList.h"

#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Extensions/ShufferExtensions.h"

namespace Halvane::Quillory {

std::vector<Engine::Color>& RandomColorList::Palette() {
    const bool safe = AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors);
    return safe && !safeColors.empty() ? safeColors : colors;
}

std::vector<Engine::Color> RandomColorList::GetRandomColors() {
    std::vector<Engine::Color>& palette = Palette();
    ShufferExtensions::Shuffer(palette);
    return palette;
}

} // namespace Halvane::Quillory
