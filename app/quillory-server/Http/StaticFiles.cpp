/*
 * Maps a decoded relative path to a file below one canonical folder and answers with its bytes.
 * The names are checked first, then the path is resolved and compared with the folder, and only
 * then is the file read. Each refusal gives the same 404, so the client can't tell a forbidden
 * path from an absent file.
 */
#include "Http/StaticFiles.h"

#include "Engine/Services/WholeFile.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Quillory::Server {

namespace {

std::string TypeOf(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types{
        {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},
        {".png", "image/png"},         {".webp", "image/webp"},
        {".json", "application/json"}, {".txt", "text/plain; charset=utf-8"},
        {".ogg", "audio/ogg"},         {".wav", "audio/wav"},
    };
    // The match is case-sensitive: ".PNG" gets the general type.
    auto found = types.find(file.extension().string());
    return found == types.end() ? "application/octet-stream" : found->second;
}

} // namespace

StaticFiles::StaticFiles(const std::filesystem::path& folder) {
    std::error_code error;
    m_folder = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(m_folder))
        throw std::runtime_error("the folder " + folder.string() + " cannot be served");
}

HttpResponse StaticFiles::Answer(std::string_view relative) const {
    const HttpResponse missing = HttpResponse::Error(404, "no such file");
    std::filesystem::path file = m_folder;
    while (!relative.empty()) {
        std::string_view name = relative.substr(0, relative.find('/'));
        relative.remove_prefix(std::min(relative.size(), name.size() + 1));
        // An empty name refuses "/a" and "a//b", while "a/" passes as "a".
        if (name.empty() || name == "." || name == ".." ||
            name.find('\0') != std::string_view::npos)
            return missing;
        file /= std::string(name);
    }
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(file, error);
    // The comparison goes by whole names: for the folder /srv/a, the file /srv/ab/x differs at
    // "ab", though its text begins alike.
    auto [outside, inside] =
        std::mismatch(m_folder.begin(), m_folder.end(), real.begin(), real.end());
    if (error || outside != m_folder.end() || !std::filesystem::is_regular_file(real, error))
        return missing;
    auto bytes = Engine::ReadWholeFile(real);
    if (!bytes)
        return missing;
    HttpResponse response;
    // The type follows the resolved file, not the name of a link to it.
    response.contentType = TypeOf(real);
    response.body = std::make_shared<const std::string>(bytes->begin(), bytes->end());
    return response;
}

} // namespace Quillory::Server
