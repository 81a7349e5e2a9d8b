/*
 * Sets up the state of a newly loaded level from its asset, with one unset mark per answer word.
 */
#include "Game/Board/GameplaceState.h"

namespace Halvane::Quillory {

// Members are initialised in declaration order, so Grid must stay declared before GridSize, which
// reads it.
GameplaceState::GameplaceState(const LevelAsset& asset,
                               Tessivar::Utils::Array2D<LetterComponent*> letters,
                               std::vector<Engine::Color> currentRandomColors)
    : SolvedMarks(asset.LevelInfo.AnswerWordListNormalized.size(), false),
      LettersArray(std::move(letters)), Grid(asset.LetterGrid), Info(asset.LevelInfo),
      WordCount(int(asset.LevelInfo.AnswerWordListNormalized.size())), GridSize(Grid.Size),
      CurrentRandomColors(std::move(currentRandomColors)) {}

} // namespace Halvane::Quillory
