/*
 * Builds a level from its two parts, moving both by-value arguments into the members.
 */
#include "Game/Puzzle/LevelAsset.h"

#include <utility>

namespace Halvane::Quillory {

LevelAsset::LevelAsset(Quillory::LevelInfo levelInfo, Quillory::LetterGrid letterGrid)
    : LevelInfo(std::move(levelInfo)), LetterGrid(std::move(letterGrid)) {}

} // namespace Halvane::Quillory
