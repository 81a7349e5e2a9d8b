/*
 * Compares keyed records by pointer identity of their values, without looking at the JSON inside.
 */
#include "Tessivar/Leaderboard/UserIndex.h"

namespace Tessivar::Leaderboard {

namespace {

bool HoldsSameValues(const User& a, const User& b) {
    for (const auto& [name, value] : a.data) {
        const UserDataValue* found = b.Find(name);
        if (!found || *found != value)
            return false;
    }
    return true;
}

} // namespace

bool UserIndex::Same(const UserIndex& other) const {
    // With {username} against {username, type}, the first pass succeeds; the reverse pass finds
    // the extra name.
    return key == other.key && value.score == other.value.score &&
           HoldsSameValues(value, other.value) && HoldsSameValues(other.value, value);
}

} // namespace Tessivar::Leaderboard
