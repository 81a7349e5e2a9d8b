#pragma once
// The save editing panel as the game carries it: an always-active holder and, hidden until F9,
// a dark card at the top of the screen with the command input and an OK button.
#include "Game/Tools/Tools_ModifySave.h"

namespace Halvane::Quillory {

class Tools_ModifySaveTemplate {
public:
    // Builds the tool under parent (a full-screen object of a canvas).
    static Tools_ModifySave* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
