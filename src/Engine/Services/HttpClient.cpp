#include "Engine/Services/HttpClient.h"

#include "Engine/Services/PercentEncoding.h"

namespace Engine {

// Makes a file URL from a path, resolving a relative one against the current directory.
std::string HttpClient::FileUrl(const std::filesystem::path& file) {
    return "file://" + PercentEncode(std::filesystem::absolute(file).generic_string(), "/");
}

} // namespace Engine
