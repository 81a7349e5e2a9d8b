/*
 * Derives a level's picture path from its fields on every call.
 */
#include "Game/Puzzle/LevelInfo.h"

namespace Halvane::Quillory {

std::string LevelInfo::GetImageRelativePath() const {
    return "images/" + TranslationCode + "/" + CategoryId + "/" + ImageFileName + ".jpg";
}

} // namespace Halvane::Quillory
