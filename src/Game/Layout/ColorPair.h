#pragma once
#include "Engine/Math/Color.h"

namespace Halvane::Quillory {

// The two colours of a vertical gradient.
struct ColorPair {
    Engine::Color First;  // top
    Engine::Color Second; // bottom
};

} // namespace Halvane::Quillory
