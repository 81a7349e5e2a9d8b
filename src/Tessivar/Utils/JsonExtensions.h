#pragma once
// JSON writing and reading that never throws to the caller.
//
// TryToJson writes compact JSON (no indentation); nulls are written as null, and text that is not
// valid UTF-8 is written with U+FFFD in place of each invalid sequence. TryParseJson reads into a
// default-constructed value: JSON members that the type does not declare are ignored and
// declared members missing from the text keep the value the constructor gave them. An empty text
// is a silent false; malformed text or a type mismatch is a false with one exception-level log.
//
// Stored data is not trusted to fit: a member that is null where its field cannot be none, or a
// number that does not fit its integer field, leaves that field at its default. Numbers out of
// range are logged once per read, at warning level.
//
// Besides what the JSON library converts on its own (numbers, strings, bools, std::vector, ...):
// - records that declare JsonMembers() (see JsonMember.h), by member name;
// - char16_t, a UTF-16 letter, as a one-character string;
// - Array2D<T> as an array of rows;
// - std::shared_ptr<T> and std::optional<T>, with null for none.
#include "Engine/Core/Log.h"
#include "Tessivar/Utils/Array2D.h"
#include "Tessivar/Utils/JsonMember.h"
#include "Tessivar/Utils/Utf16.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Tessivar::Utils {

namespace detail {

// The integer types whose JSON numbers are range-checked: every one but bool and the characters.
template <class T>
concept CheckedInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                         !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                         !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// Numbers of the current read that did not fit their field. The field that holds one (a member
// of a record) is put back to its default, which clears pendingField; the count and the first
// value are logged when the read ends.
struct OutOfRangeNumbers {
    int count = 0;
    std::string first;
    bool pendingField = false;
};
inline thread_local OutOfRangeNumbers t_outOfRange;

template <CheckedInteger T, class Number> bool Fits(Number number) {
    if constexpr (std::is_floating_point_v<Number>) {
        // Every whole number below 2^digits converts exactly; NaN fails both comparisons.
        const Number whole = std::trunc(number);
        const Number limit = std::ldexp(Number(1), std::numeric_limits<T>::digits);
        return whole < limit && (std::is_signed_v<T> ? whole >= -limit : whole >= 0);
    } else {
        return std::in_range<T>(number);
    }
}

// The value of a JSON number when it fits T; leaves value alone and notes the number otherwise.
// What is not a number goes to the JSON library, which reports the type mismatch.
template <CheckedInteger T, class BasicJson> void ReadInteger(const BasicJson& json, T& value) {
    bool fits = true;
    if (json.is_number_unsigned())
        fits = Fits<T>(json.template get_ref<const typename BasicJson::number_unsigned_t&>());
    else if (json.is_number_integer())
        fits = Fits<T>(json.template get_ref<const typename BasicJson::number_integer_t&>());
    else if (json.is_number_float())
        fits = Fits<T>(json.template get_ref<const typename BasicJson::number_float_t&>());
    if (fits) {
        nlohmann::adl_serializer<T>::from_json(json, value);
        return;
    }
    OutOfRangeNumbers& outOfRange = t_outOfRange;
    if (outOfRange.count++ == 0)
        outOfRange.first = json.dump();
    outOfRange.pendingField = true;
}

} // namespace detail

// The JSON library's own conversions, with numbers range-checked before they reach an integer.
template <class T, class = void> struct JsonSerializer {
    template <class BasicJson, class U>
    static auto to_json(BasicJson& json, U&& value)
        -> decltype(nlohmann::adl_serializer<T>::to_json(json, std::forward<U>(value)), void()) {
        nlohmann::adl_serializer<T>::to_json(json, std::forward<U>(value));
    }

    template <class BasicJson, class U = T>
    static auto from_json(BasicJson&& json, U& value)
        -> decltype(nlohmann::adl_serializer<T>::from_json(std::forward<BasicJson>(json), value),
                    void()) {
        if constexpr (detail::CheckedInteger<T>)
            detail::ReadInteger(json, value);
        else
            nlohmann::adl_serializer<T>::from_json(std::forward<BasicJson>(json), value);
    }
};

// Members are written in declaration order, which keeps generated files readable.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                         std::uint64_t, double, std::allocator, JsonSerializer>;

class JsonExtensions {
public:
    template <class T> static bool TryToJson(const T& value, std::string& result) {
        try {
            result = Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
            return true;
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
        result.clear();
        return false;
    }

    template <class T> static bool TryParseJson(std::string_view value, T& result) {
        if (value.empty()) {
            result = T{};
            return false;
        }
        detail::t_outOfRange = {};
        bool parsed = false;
        try {
            T read{};
            Json::parse(value).get_to(read);
            result = std::move(read);
            parsed = true;
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
        if (!parsed)
            result = T{};
        else if (const detail::OutOfRangeNumbers& outOfRange = detail::t_outOfRange;
                 outOfRange.count > 0)
            Engine::Log::Warning(
                std::to_string(outOfRange.count) +
                " number(s) out of range were read as their fields' defaults; the first was " +
                outOfRange.first);
        return parsed;
    }
};

} // namespace Tessivar::Utils

NLOHMANN_JSON_NAMESPACE_BEGIN

template <Tessivar::Utils::JsonRecord T> struct adl_serializer<T> {
    template <class BasicJson> static void to_json(BasicJson& json, const T& record) {
        json = BasicJson::object();
        std::apply(
            [&](const auto&... member) { ((json[member.name] = record.*member.pointer), ...); },
            T::JsonMembers());
    }

    template <class BasicJson> static void from_json(const BasicJson& json, T& record) {
        if (!json.is_object())
            throw std::invalid_argument(std::string("type must be object, but is ") +
                                        json.type_name());
        std::apply(
            [&](const auto&... member) {
                auto read = [&](const auto& entry) {
                    auto found = json.find(entry.name);
                    if (found == json.end() && entry.anyCase)
                        found = FindAnyCase(json, entry.name);
                    if (found == json.end())
                        return;
                    auto& field = record.*entry.pointer;
                    using Field = std::remove_cvref_t<decltype(field)>;
                    if (found->is_null() && !AcceptsNull<Field>::value)
                        return; // written by a writer whose text fields may be none
                    Field previous = field;
                    found->get_to(field);
                    auto& outOfRange = Tessivar::Utils::detail::t_outOfRange;
                    if (outOfRange.pendingField) {
                        outOfRange.pendingField = false;
                        field = std::move(previous);
                    }
                };
                (read(member), ...);
            },
            T::JsonMembers());
        if constexpr (requires { record.OnDeserialized(); })
            record.OnDeserialized();
    }

private:
    template <class Field> struct AcceptsNull : std::false_type {};
    template <class V> struct AcceptsNull<std::optional<V>> : std::true_type {};
    template <class V> struct AcceptsNull<std::shared_ptr<V>> : std::true_type {};

    template <class BasicJson>
    static typename BasicJson::const_iterator FindAnyCase(const BasicJson& json,
                                                          std::string_view name) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        for (auto it = json.begin(); it != json.end(); ++it)
            if (std::ranges::equal(it.key(), name, {}, lower, lower))
                return it;
        return json.end();
    }
};

template <> struct adl_serializer<char16_t> {
    template <class BasicJson> static void to_json(BasicJson& json, char16_t letter) {
        json = Tessivar::Utils::Utf16::ToUtf8(std::u16string_view(&letter, 1));
    }

    template <class BasicJson> static void from_json(const BasicJson& json, char16_t& letter) {
        const auto& text = json.template get_ref<const typename BasicJson::string_t&>();
        const std::u16string units = Tessivar::Utils::Utf16::FromUtf8(text);
        if (units.size() != 1)
            throw std::invalid_argument("expected a one-character string, but is \"" + text + "\"");
        letter = units[0];
    }
};

template <class T> struct adl_serializer<Tessivar::Utils::Array2D<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const Tessivar::Utils::Array2D<T>& array) {
        json = BasicJson::array();
        for (int row = 0; row < array.Rows(); ++row) {
            BasicJson& values = json.emplace_back(BasicJson::array());
            for (int column = 0; column < array.Columns(); ++column)
                values.push_back(array(row, column));
        }
    }

    template <class BasicJson>
    static void from_json(const BasicJson& json, Tessivar::Utils::Array2D<T>& array) {
        auto rowsOf = [](const BasicJson& value) -> const BasicJson& {
            if (!value.is_array())
                throw std::invalid_argument(std::string("type must be array, but is ") +
                                            value.type_name());
            return value;
        };
        const BasicJson& rows = rowsOf(json);
        // The whole shape is checked before anything is allocated, so that the array is never
        // larger than the text that describes it.
        const std::size_t columns = rows.empty() ? 0 : rowsOf(rows[0]).size();
        for (const BasicJson& values : rows)
            if (rowsOf(values).size() != columns)
                throw std::invalid_argument("rows of a two-dimensional array differ in length");
        if (rows.size() > std::size_t(std::numeric_limits<int>::max()) ||
            columns > std::size_t(std::numeric_limits<int>::max()))
            throw std::invalid_argument("a two-dimensional array too large to hold");
        Tessivar::Utils::Array2D<T> result(int(rows.size()), int(columns), T{});
        for (int row = 0; row < result.Rows(); ++row)
            for (int column = 0; column < result.Columns(); ++column)
                rows[std::size_t(row)][std::size_t(column)].get_to(result(row, column));
        array = std::move(result);
    }
};

template <class T> struct adl_serializer<std::shared_ptr<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::shared_ptr<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }

    template <class BasicJson>
    static void from_json(const BasicJson& json, std::shared_ptr<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = std::make_shared<std::remove_const_t<T>>(
                json.template get<std::remove_const_t<T>>());
    }
};

template <class T> struct adl_serializer<std::optional<T>> {
    template <class BasicJson> static void to_json(BasicJson& json, const std::optional<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }

    template <class BasicJson>
    static void from_json(const BasicJson& json, std::optional<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = json.template get<T>();
    }
};

NLOHMANN_JSON_NAMESPACE_END
