/*
 * Picks one entry of colors in Awake and sets it on the gradient; without a gradient or colours
 * nothing changes.
 */
#include "Game/Layout/RandomVerticalGradientColor.h"

#include "Game/Common/SystemRandom.h"

namespace Halvane::Quillory {

void RandomVerticalGradientColor::Awake() {
    if (!m_gradient || colors.empty())
        return;
    const ColorPair& pair = colors[SystemRandom::Next(0, int(colors.size()))];
    m_gradient->SetColors(pair.First, pair.Second);
}

} // namespace Halvane::Quillory
