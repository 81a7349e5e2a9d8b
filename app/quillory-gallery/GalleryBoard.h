#pragma once
// The letter board of the gallery: an 8 × 8 grid on a card, a found word under a diagonal
// capsule, the drag capsule of a selection in progress and the selected-letters pill above the
// board. Dragging on the board selects letters along the eight directions, as in play; a
// selection that spells a hidden word marks it found.
#include "Engine/Core/Object.h"
#include "Engine/Math/Rect.h"

#include <functional>
#include <string>

namespace Quillory::Gallery {

// Builds the board card at rect (parent's top-left coordinates); onFound hears found words.
void BuildBoard(Engine::Object* parent, Engine::Rect rect,
                std::function<void(const std::string&)> onFound);

} // namespace Quillory::Gallery
