// The top layer may include every layer below it.
#include "Engine/Core/Object.h"
#include "Game/Shell/Toast.h"
