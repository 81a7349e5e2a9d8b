#pragma once
// An engine header that reaches up into the game: the layer check must name it.
#include "Engine/Core/Object.h"
#include "Game/Save/SaveSystem.h"
