#include "Game/Levels/CheckScoreToActive.h"

#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void CheckScoreToActive::OnEnable() {
    if (_object)
        _object->SetActive(SaveSystem::LoadApp().Score >= _requiredScore);
}

} // namespace Halvane::Quillory
