/*
 * Checks a parsed leaderboard record from the outside in and returns a text about the first thing
 * that does not fit. Each check leans on those before it: a member is read as a number or a text
 * only once its presence and its kind are settled, so their order must stay. Nothing is kept
 * between calls.
 */
#include "RecordShape.h"

#include "Tessivar/Utils/DisplayName.h"

#include <algorithm>
#include <limits>

namespace Quillory::Server {

namespace {

// The JSON library holds 5.0 as a floating-point number, so it does not count as whole here,
// though 5 does.
bool IsWholeNumber(const Engine::TreeJson& value) {
    return value.is_number_integer() || value.is_number_unsigned();
}

// Members other than the expected ones.
std::string Unexpected(const Engine::TreeJson& object,
                       std::initializer_list<std::string_view> names, std::string_view where) {
    // Only surplus members are found here; a missing one is left to the check of that member.
    for (const auto& [key, value] : object.items())
        if (std::find(names.begin(), names.end(), key) == names.end())
            return std::string(where) + " has an unexpected member \"" + key + "\"";
    return {};
}

// Counts the bytes that begin a UTF-8 character. Continuation bytes have the bits 10xxxxxx and add
// nothing, so "é" (C3 A9) counts as one.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

} // namespace

std::string RecordShape::Problem(const Engine::TreeJson& record) {
    if (!record.is_object())
        return "a record must be an object";
    if (std::string extra = Unexpected(record, {"score", "data"}, "the record"); !extra.empty())
        return extra;
    auto score = record.find("score");
    if (score == record.end() || !IsWholeNumber(*score))
        return "\"score\" must be a whole number";
    // The sign is looked at first, so no negative number reaches the unsigned comparison: -1 stops
    // at the first half, 1000000001 at the second.
    if ((score->is_number_integer() && score->get<std::int64_t>() < 0) ||
        score->get<std::uint64_t>() > std::uint64_t(k_maxScore))
        return "\"score\" must lie between 0 and " + std::to_string(k_maxScore);
    auto data = record.find("data");
    if (data == record.end() || !data->is_object())
        return "\"data\" must be an object";
    if (std::string extra = Unexpected(*data, {"username", "type"}, "\"data\""); !extra.empty())
        return extra;
    auto name = data->find("username");
    if (name == data->end() || !name->is_string())
        return "\"data\" / \"username\" must be a text";
    const std::string& text = name->get_ref<const std::string&>();
    std::size_t length = CodePoints(text);
    if (length == 0 || length > k_maxNameCharacters)
        return "\"data\" / \"username\" must be 1 to " + std::to_string(k_maxNameCharacters) +
               " characters long";
    if (!Tessivar::Utils::DisplayName::IsAcceptable(text))
        return "\"data\" / \"username\" holds a character that is not seen: a control, a line "
               "break, a direction mark or a zero-width character";
    auto type = data->find("type");
    // The unsigned range is tested before the signed one, because 18446744073709551615 read as a
    // signed number would become -1 and pass. A whole number beyond 32 bits, such as 2147483648,
    // gets the same message as a text would.
    if (type == data->end() || !IsWholeNumber(*type) ||
        (type->is_number_unsigned() &&
         type->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int32_t>::max())) ||
        (type->is_number_integer() &&
         (type->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
          type->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())))
        return "\"data\" / \"type\" must be a whole number";
    return {};
}

} // namespace Quillory::Server
