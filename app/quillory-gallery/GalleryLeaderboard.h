#pragma once
// The gallery's leaderboard card: a recycled scroll list of 100 rows, whose cells come from a
// pool and are filled by index as they scroll into view.
#include "Engine/Core/Object.h"
#include "Engine/Math/Rect.h"

namespace Quillory::Gallery {

void BuildLeaderboard(Engine::Object* parent, Engine::Rect rect);

} // namespace Quillory::Gallery
