#pragma once
// The leaderboard's small pictures, drawn once at start: the three medals, the two avatars and
// the score mark of the rows' score labels (the inline sprite "score"). Edges are anti-aliased
// (four samples per texel each way) inside a transparent margin.
#include "Engine/Math/Color.h"
#include "Engine/Render/Sprite.h"

#include <memory>

namespace Halvane::Quillory::LeaderboardPictures {

std::shared_ptr<Engine::Sprite> Medal(Engine::Color face, Engine::Color rim);
std::shared_ptr<Engine::Sprite> Avatar(Engine::Color back, Engine::Color figure);
// A five-pointed star with a darker rim.
std::shared_ptr<Engine::Sprite> ScoreStar(Engine::Color face, Engine::Color rim);

// The pictures every row of the leaderboard shares, in the house colours, drawn on first use.
struct RowPictures {
    std::shared_ptr<Engine::Sprite> gold, silver, bronze; // the medals of the first three
    std::shared_ptr<Engine::Sprite> avatar, alternateAvatar;
};
const RowPictures& Rows();

} // namespace Halvane::Quillory::LeaderboardPictures
