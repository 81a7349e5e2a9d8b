// Game code that only looks down, and one direct SDL include the check must name.
#include "Engine/Core/Object.h"
#include "Tessivar/Utils/MyEncryption.h"
#include <SDL.h>
