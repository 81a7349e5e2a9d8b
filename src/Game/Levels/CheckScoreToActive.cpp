/*
 * Sets the object active or inactive on each enabling; an equal score is enough.
 */
#include "Game/Levels/CheckScoreToActive.h"

#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void CheckScoreToActive::OnEnable() {
    if (m_parts.object)
        m_parts.object->SetActive(SaveSystem::LoadApp().Score >= m_parts.requiredScore);
}

} // namespace Halvane::Quillory
