/*
 * Builds each dot under the spawner's own object and activates it; Clear destroys every child of
 * that object, so anything else parented there goes too.
 */
#include "Game/Gameplace/HintDotSpawner.h"

#include "Engine/Core/Object.h"

namespace Halvane::Quillory {

HintDotComponent* HintDotSpawner::Create() {
    HintDotComponent* dot = _hintDotPrefab(GetObject());
    dot->GetObject()->SetActive(true);
    return dot;
}

void HintDotSpawner::Clear() {
    GetObject()->DestroyChildren();
}

} // namespace Halvane::Quillory
