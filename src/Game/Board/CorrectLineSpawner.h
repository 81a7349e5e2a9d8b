#pragma once
// Makes the lines of found words from the line template; they are its children and go
// together at the next level load.
#include "Game/Board/ChildSpawner.h"
#include "Game/Board/CorrectLineComponent.h"

namespace Halvane::Quillory {

class CorrectLineSpawner : public ChildSpawner<CorrectLineComponent> {
public:
    using ChildSpawner::ChildSpawner;
};

} // namespace Halvane::Quillory
