/*
 * Splits a raw request target at its first "?" and decodes the path and each query pair on its
 * own. Cutting comes before decoding, so an encoded "&", "=" or "?" stays part of a name or value.
 * A failure sets the reason and returns nothing, so a caller gets no half-read target.
 */
#include "Http/RequestTarget.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Services/PercentEncoding.h"

namespace Quillory::Server {

// The pointer leads into the parameters themselves and holds only while they stay unchanged. An
// empty value is thus distinct from an absent one.
const std::string* RequestTarget::Parameter(std::string_view name) const {
    for (const auto& [key, value] : parameters)
        if (key == name)
            return &value;
    return nullptr;
}

std::optional<RequestTarget> RequestTarget::Parse(std::string_view target, std::string& why) {
    if (!target.starts_with('/')) {
        why = "the target is not a path";
        return std::nullopt;
    }
    const std::size_t question = target.find('?');
    RequestTarget parsed;
    auto path = Engine::PercentDecode(target.substr(0, question));
    if (!path) {
        why = "the path holds a \"%\" without two hexadecimal digits";
        return std::nullopt;
    }
    parsed.path = std::move(*path);
    std::string_view query =
        question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
    while (!query.empty()) {
        std::string_view pair = query.substr(0, query.find('&'));
        // The minimum covers the last pair, which has no "&" after it: "a=1&b" loses 4 characters,
        // then 1 rather than 2.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty())
            continue;
        // Only the first "=" divides: "a=b=c" has the value "b=c", and "a" alone has an empty one.
        const std::size_t equals = pair.find('=');
        auto name = Engine::PercentDecode(pair.substr(0, equals), true);
        auto value = Engine::PercentDecode(
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1), true);
        if (!name || !value) {
            why = "the query holds a \"%\" without two hexadecimal digits";
            return std::nullopt;
        }
        if (!Engine::Utf8::IsWellFormed(*name) || !Engine::Utf8::IsWellFormed(*value)) {
            why = "a query parameter is not UTF-8";
            return std::nullopt;
        }
        parsed.parameters.emplace_back(std::move(*name), std::move(*value));
    }
    return parsed;
}

} // namespace Quillory::Server
