#pragma once
// The game's name as its logo: a row of letter tiles in the word colours, as if found on a
// board, tilted a little each way.
#include "Engine/Core/Object.h"
#include "Scenes/Kit/Place.h"

namespace Halvane::Quillory::Kit {

// The tiles share the place's width; their height follows from it.
Engine::Object* Logo(Engine::Object* parent, const Place& place);

} // namespace Halvane::Quillory::Kit
