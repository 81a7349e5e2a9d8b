#pragma once
// The keyboard focus's ring (FocusRing), built as the last child of a canvas so that it lies over
// everything the canvas draws.
namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class FocusRing;

class FocusRingTemplate {
public:
    static FocusRing* Create(Engine::Object* canvas);
};

} // namespace Halvane::Quillory
