/*
 * Parents every new line to the spawner's own object, which is what lets one call remove them
 * together.
 */
#include "Game/Gameplace/CorrectLineSpawner.h"

#include "Engine/Core/Object.h"

namespace Halvane::Quillory {

CorrectLineComponent* CorrectLineSpawner::Create() {
    CorrectLineComponent* line = _correctLine(GetObject());
    line->GetObject()->SetActive(true);
    return line;
}

void CorrectLineSpawner::Clear() {
    GetObject()->DestroyChildren();
}

} // namespace Halvane::Quillory
