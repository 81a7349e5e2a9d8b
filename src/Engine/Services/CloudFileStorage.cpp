/*
 * Turns storage paths into URLs that a file can be fetched from, either in a local folder or on a
 * server. CreateDefault picks the backend from the environment. Both backends then check a path
 * with IsStoragePath before joining it to their root, and they return an operation that has
 * already succeeded or failed, since no request is sent here.
 */
#include "Engine/Services/CloudFileStorage.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/PercentEncoding.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace Engine {

namespace {

std::string Setting(const char* name) {
    // getenv gives null for an unset variable, which std::string must not be built from; unset and
    // empty therefore read the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsHttpUrl(std::string_view url) {
    auto starts = [url](std::string_view scheme) {
        if (url.size() < scheme.size())
            return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i])
                return false;
        return url.size() > scheme.size();
    };
    return starts("http://") || starts("https://");
}

AsyncOperation<std::string> Failed(const std::string& message) {
    return AsyncOperation<std::string>::FromError(
        std::make_exception_ptr(std::runtime_error(message)));
}

} // namespace

std::unique_ptr<CloudFileStorage> CloudFileStorage::CreateDefault() {
    if (std::string server = Setting(k_serverSetting); !server.empty()) {
        if (IsHttpUrl(server))
            return std::make_unique<ServerCloudFileStorage>(server);
        Log::Warning(std::string(k_serverSetting) + " is no http or https URL (" + server +
                     "): the pictures come from the local cloud folder");
    }
    std::filesystem::path folder = Setting(k_folderSetting);
    if (folder.empty())
        folder = DeviceInfo::Instance().LocalCloudFolder();
    return std::make_unique<FolderCloudFileStorage>(folder);
}

bool CloudFileStorage::IsStoragePath(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    std::size_t start = 0;
    // With <=, a trailing slash still yields a last, empty name: for "a/" the second pass starts
    // at 2, the size, and refuses it.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        for (unsigned char c : name)
            if (c < 0x20 || c == 0x7F || c == '\\')
                return false;
        start = end + 1;
    }
    return true;
}

AsyncOperation<std::string> FolderCloudFileStorage::GetDownloadUrl(const std::string& path) {
    if (!IsStoragePath(path))
        return Failed("not a storage path: " + path);
    std::error_code error;
    // Joining an absolute path would discard m_folder, so the check above has to come first.
    std::filesystem::path file = m_folder / path;
    // The error_code overload doesn't throw; a file that can't be examined counts as absent.
    if (!std::filesystem::is_regular_file(file, error))
        return Failed("no stored file " + path + " in " + m_folder.string());
    auto operation = AsyncOperation<std::string>::Create();
    operation.SetResult(HttpClient::FileUrl(file));
    return operation;
}

ServerCloudFileStorage::ServerCloudFileStorage(std::string serverUrl)
    : m_serverUrl(std::move(serverUrl)) {
    while (!m_serverUrl.empty() && m_serverUrl.back() == '/')
        m_serverUrl.pop_back();
}

AsyncOperation<std::string> ServerCloudFileStorage::GetDownloadUrl(const std::string& path) {
    if (!IsStoragePath(path))
        return Failed("not a storage path: " + path);
    // Existence isn't checked, unlike in the folder backend: a missing file still gets a URL.
    const std::string url = m_serverUrl + "/storage/" + PercentEncode(path, "/");
    auto operation = AsyncOperation<std::string>::Create();
    operation.SetResult(url);
    return operation;
}

} // namespace Engine
