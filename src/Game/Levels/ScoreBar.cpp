#include "Game/Levels/ScoreBar.h"

#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void ScoreBar::OnEnable() {
    if (scoreText)
        scoreText->SetText(std::to_string(SaveSystem::LoadApp().Score));
}

} // namespace Halvane::Quillory
