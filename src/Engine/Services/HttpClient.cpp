#include "Engine/Services/HttpClient.h"

#include <cctype>

namespace Engine {

std::string HttpClient::FileUrl(const std::filesystem::path& file) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : std::filesystem::absolute(file).generic_string()) {
        if (std::isalnum(c) || std::string_view("/-._~").find(char(c)) != std::string_view::npos) {
            url += char(c);
        } else {
            url += '%';
            url += digits[c >> 4];
            url += digits[c & 0xF];
        }
    }
    return url;
}

} // namespace Engine
