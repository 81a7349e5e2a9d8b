#pragma once
// Draws an object's subtree once into a texture, as a canvas would draw it on a screen of that
// size. A picture made of many shapes is drawn this way when it is built (or resized) and then
// shown as one texture, which costs one quad a frame instead of every shape.
//
//   auto picture = Engine::RenderToTexture(*scenery, {1080, 1920}, canvas->ScaleFactor());
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Texture.h"

#include <memory>

namespace Engine {

class Object;

// The active subtree of root laid out in a rectangle of size canvas units (root is placed in it
// as a top-level object is on the screen), drawn at pixelsPerUnit pixels a unit on a
// transparent ground. With supersampling n, it is drawn n times larger and each n × n block
// averaged into one pixel, which smooths edges that small shapes and hard triangles leave. The
// texture holds straight (not premultiplied) alpha, like every texture. None when the size in
// pixels is empty or root is inactive.
std::shared_ptr<Texture> RenderToTexture(Object& root, Vector2 size, float pixelsPerUnit,
                                         int supersampling = 1);

} // namespace Engine
