#pragma once
// The toast as the game shows it: a card floating above the bottom of the screen with the
// message in body text. Built hidden; a message never takes a touch.
#include "Game/Shell/Toast.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class ToastTemplate {
public:
    // Builds the toast under parent (a full-screen object of a canvas).
    static Toast* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
