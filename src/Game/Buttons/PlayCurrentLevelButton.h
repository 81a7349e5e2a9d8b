#pragma once
// Play on the main menu while the game has no level selection: opens the player's current level
// in the puzzle view. Sits on a button's object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Gameplay/LevelAsset.h"

#include <optional>

namespace Halvane::Quillory {

class PlayCurrentLevelButton : public Engine::Component {
public:
    // The next unsolved level of the category played last (or, before any, of the first
    // category the score opens) in the saved translation; when that category is solved, the
    // next open category with a level left; when every one is, the last level of the first.
    // None when the translation has no levels.
    static std::optional<LevelAsset> CurrentLevel();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> m_button;
};

} // namespace Halvane::Quillory
