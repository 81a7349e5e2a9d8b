/*
 * Fills every cell with EmptyCharacter and records the side length.
 */
#include "Game/Puzzle/LetterGrid.h"

namespace Halvane::Quillory {

LetterGrid::LetterGrid(int size) : Characters(size, size, EmptyCharacter), Size(size) {}

} // namespace Halvane::Quillory
