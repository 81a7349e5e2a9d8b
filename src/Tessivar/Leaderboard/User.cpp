/*
 * Keeps a record's values as an ordered list searched linearly, and converts the record to and
 * from JSON. Reading goes through Set, so a name occurs once as long as Set does the writing.
 */
#include "Tessivar/Leaderboard/User.h"

#include <stdexcept>

namespace Tessivar::Leaderboard {

const UserDataValue* User::Find(std::string_view name) const {
    for (const auto& [key, value] : data)
        if (key == name)
            return &value;
    return nullptr;
}

void User::Set(const std::string& name, UserDataValue value) {
    // Replacing in place keeps the name's position; an appended name may reallocate the list,
    // which invalidates pointers Find returned earlier.
    for (auto& [key, current] : data)
        if (key == name) {
            current = std::move(value);
            return;
        }
    data.emplace_back(name, std::move(value));
}

std::string User::GetData(const std::string& key, const std::string& defaultValue) const {
    const UserDataValue* found = Find(key);
    // Three cases give the default: no entry, an empty pointer and a JSON null.
    if (!found || !*found || (*found)->is_null())
        return defaultValue;
    const Utils::Json& value = **found;
    // The string abc comes back without quotes, the number 7 as the text 7.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void to_json(Utils::Json& json, const User& user) {
    Utils::Json data = Utils::Json::object();
    for (const auto& [name, value] : user.data)
        data[name] = value ? *value : Utils::Json();
    json = Utils::Json{{"score", user.score}, {"data", std::move(data)}};
}

void from_json(const Utils::Json& json, User& user) {
    if (!json.is_object())
        throw std::invalid_argument(std::string("a record must be an object, but is ") +
                                    json.type_name());
    if (auto score = json.find("score"); score != json.end())
        score->get_to(user.score);
    // Absent or null data leaves the user's existing values untouched.
    if (auto data = json.find("data"); data != json.end() && !data->is_null()) {
        if (!data->is_object())
            throw std::invalid_argument("a record's data must be an object");
        for (const auto& [name, value] : data->items())
            user.Set(name, std::make_shared<const Utils::Json>(value));
    }
}

} // namespace Tessivar::Leaderboard
