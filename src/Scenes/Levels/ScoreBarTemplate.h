#pragma once
// The score chip: a star and the player's total score, filling the place it is built into
// (the main menu's top bar, the level selection's).
#include "Game/Levels/ScoreBar.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class ScoreBarTemplate {
public:
    static ScoreBar* Create(Engine::Object* place);
};

} // namespace Halvane::Quillory
