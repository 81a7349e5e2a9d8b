#pragma once
// The level selection: a top bar (back, the panel's title, the score), and below it the two
// sliding panels, the category cards and the grid of level tiles. The cells are templates of
// their own, built by the lists as they need them.
#include "Game/Levels/CategoryObject.h"
#include "Game/Levels/LevelObject.h"
#include "Game/Levels/LevelOptionsView.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

class LevelOptionsTemplate {
public:
    static constexpr const char* k_scorePlace = "TopBar/Score";
    static constexpr float k_categoryCellHeight = 264;

    static LevelOptionsView* Create(Engine::Object* parent);
    static CategoryObject* CreateCategoryObject(Engine::Object* parent);
    static LevelObject* CreateLevelObject(Engine::Object* parent);
};

} // namespace Halvane::Quillory
