#pragma once
// A leaderboard record with its key (the player's device identifier).
#include "Tessivar/Leaderboard/User.h"

namespace Tessivar::Leaderboard {

struct UserIndex {
    std::string key;
    User value;

    // Same key and score, and both data maps hold the very same value objects under the same
    // names: a record whose data was made anew never counts as the same.
    bool Same(const UserIndex& other) const;
};

} // namespace Tessivar::Leaderboard
