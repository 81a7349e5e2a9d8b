#pragma once
// Small pictures drawn once in code: a function gives the colour (alpha included) at each point
// of the unit square (x to the right, y downwards), averaged over 4 × 4 samples per texel, so
// edges come out anti-aliased.
#include "Engine/Math/Color.h"
#include "Engine/Render/Sprite.h"

#include <functional>
#include <memory>

namespace Halvane::Quillory::Kit {

std::shared_ptr<Engine::Sprite> Paint(int side,
                                      const std::function<Engine::Color(float x, float y)>& at);

} // namespace Halvane::Quillory::Kit
