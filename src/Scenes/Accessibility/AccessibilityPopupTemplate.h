#pragma once
// The accessibility popup: a row per option, its name, a line that says what it does, and its
// switch.
namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class AccessibilityPopup;

class AccessibilityPopupTemplate {
public:
    static AccessibilityPopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
