/*
 * Looks up request headers and builds JSON answers, with Error() wrapping its message in an object
 * and passing it through Json().
 */
#include "Http/HttpMessages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Quillory::Server {

std::string_view HttpRequest::Header(std::string_view name) const {
    auto same = [&](const std::string& other) {
        // Besides EOF, tolower() takes no negative value, and a char above 0x7F may be negative,
        // hence the casts.
        return std::ranges::equal(other, name, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
        });
    };
    // The view returned points into headers, so it is valid only while the request keeps them
    // unchanged.
    for (const auto& [key, value] : headers)
        if (same(key))
            return value;
    return {};
}

HttpResponse HttpResponse::Json(int status, std::string json) {
    HttpResponse response;
    response.status = status;
    response.body = std::make_shared<const std::string>(std::move(json));
    return response;
}

HttpResponse HttpResponse::Error(int status, const std::string& message) {
    // A message may quote what the client sent: bytes that are no UTF-8 are replaced, not fatal.
    return Json(status, nlohmann::json{{"error", message}}.dump(
                            -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Quillory::Server
