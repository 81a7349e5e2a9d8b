/*
 * Rereads the saved score on each enable, provided a label is set.
 */
#include "Game/Levels/ScoreBar.h"

#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void ScoreBar::OnEnable() {
    if (m_parts.scoreText)
        m_parts.scoreText->SetText(std::to_string(SaveSystem::LoadApp().Score));
}

} // namespace Halvane::Quillory
