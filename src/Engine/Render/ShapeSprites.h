#pragma once
// Generated pictures of smooth shapes: rounded rectangles (and so circles, pills and capsules)
// and their soft shadows. Each is a nine-slice sprite whose edge is anti-aliased inside a
// transparent margin, so it stays soft at any rotation and scale when drawn with linear
// filtering. Sprites are cached by their whole-texel sizes.
#include "Engine/Render/Sprite.h"

#include <memory>

namespace Engine {

class ShapeSprites {
public:
    // A filled rounded rectangle with this corner radius (texels = canvas units at a
    // multiplier of 1). Drawn into a square of side 2 × radius it is a circle.
    static std::shared_ptr<Sprite> RoundedRect(float radius);
    // The outline of a rounded rectangle: a band thickness wide inside its edge.
    static std::shared_ptr<Sprite> RoundedOutline(float radius, float thickness);
    // The shadow of a rounded rectangle: opaque inside, fading out over blur units around
    // the edge (half of it inside, half outside).
    static std::shared_ptr<Sprite> SoftShadow(float radius, float blur);
    // Drops every cached shape (their textures live on while images still use them).
    static void ClearCache();
};

} // namespace Engine
