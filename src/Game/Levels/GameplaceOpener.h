#pragma once
// Starts a level the way the level list and the victory view start one: the current view
// closes without showing the one below it, then the level goes to the puzzle view, which
// opens as the only view of a new stack.
#include "Game/Puzzle/LevelAsset.h"

namespace Halvane::Quillory {

class GameplaceOpener {
public:
    static void CloseCurrentAndPlay(const LevelAsset& level);
};

} // namespace Halvane::Quillory
