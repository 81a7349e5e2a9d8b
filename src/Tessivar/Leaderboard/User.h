#pragma once
// One player's record on a leaderboard: the total score and further values by name (the display
// name under "username", the avatar kind under "type"). Its JSON text is
// {"score":…,"data":{"username":…,"type":…}}, members in that order.
#include "Tessivar/Utils/JsonExtensions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessivar::Leaderboard {

// A value in a record's data, shared so that copies of a record hold the very same value.
using UserDataValue = std::shared_ptr<const Utils::Json>;

// Values by name, in the order they are written.
using UserData = std::vector<std::pair<std::string, UserDataValue>>;

struct User {
    std::int64_t score = 0;
    UserData data;

    // The value under name, none when there is none.
    const UserDataValue* Find(std::string_view name) const;
    void Set(const std::string& name, UserDataValue value);

    // The text form of the value under key (a string as it is, anything else as JSON), or
    // defaultValue when there is no such value.
    std::string GetData(const std::string& key, const std::string& defaultValue) const;
};

// Members missing from the JSON keep their defaults; a "data" that is not an object is an error.
void to_json(Utils::Json& json, const User& user);
void from_json(const Utils::Json& json, User& user);

} // namespace Tessivar::Leaderboard
