#pragma once
// JSON writing and reading that never throws to the caller.
//
// TryToJson writes compact JSON (no indentation); nulls are written as null. TryParseJson reads
// into a default-constructed value: JSON members that the type does not declare are ignored and
// declared members missing from the text keep the value the constructor gave them. An empty text
// is a silent false; malformed text or a type mismatch is a false with one exception-level log.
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
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Tessivar::Utils {

// Members are written in declaration order, which keeps generated files readable.
using Json = nlohmann::ordered_json;

class JsonExtensions {
public:
    template <class T> static bool TryToJson(const T& value, std::string& result) {
        try {
            result = Json(value).dump();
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
        try {
            T parsed{};
            Json::parse(value).get_to(parsed);
            result = std::move(parsed);
            return true;
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
        result = T{};
        return false;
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
                    if (found != json.end())
                        found->get_to(record.*entry.pointer);
                };
                (read(member), ...);
            },
            T::JsonMembers());
        if constexpr (requires { record.OnDeserialized(); })
            record.OnDeserialized();
    }

private:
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
        const int columns = rows.empty() ? 0 : int(rowsOf(rows[0]).size());
        Tessivar::Utils::Array2D<T> result(int(rows.size()), columns, T{});
        for (int row = 0; row < result.Rows(); ++row) {
            const BasicJson& values = rowsOf(rows[row]);
            if (int(values.size()) != columns)
                throw std::invalid_argument("rows of a two-dimensional array differ in length");
            for (int column = 0; column < columns; ++column)
                values[column].get_to(result(row, column));
        }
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
