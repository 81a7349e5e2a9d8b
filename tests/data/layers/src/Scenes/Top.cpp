// The top layer may include every layer below it.
#include "Game/App/Toast.h"
#include "Engine/Core/Object.h"
