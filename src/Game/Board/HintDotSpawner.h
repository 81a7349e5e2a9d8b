#pragma once
// Makes the dots of the letter hint from the dot template; they are its children.
#include "Game/Board/ChildSpawner.h"
#include "Game/Board/HintDotComponent.h"

namespace Halvane::Quillory {

class HintDotSpawner : public ChildSpawner<HintDotComponent> {
public:
    using ChildSpawner::ChildSpawner;
};

} // namespace Halvane::Quillory
