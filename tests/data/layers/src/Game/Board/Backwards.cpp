// Board code that reaches up into the level lists: the subject check must name it, and not the
// save include its rule allows.
#include "Game/Board/Grid.h"
#include "Game/Levels/LevelList.h"
#include "Game/Save/SaveSystem.h"
