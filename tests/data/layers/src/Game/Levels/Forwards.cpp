// Level code that uses the board and the save, as its rule allows.
#include "Game/Board/Grid.h"
#include "Game/Save/SaveSystem.h"
