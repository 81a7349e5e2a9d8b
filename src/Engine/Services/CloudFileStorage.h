#pragma once
// The cloud file storage the level pictures are kept in: it answers the URL that a stored file
// downloads from, by the file's path from the storage's root ("images/en-kjv/love/x.jpg"). The
// answer comes later, its continuation on the main thread; a file that is not stored, a path
// that is no plain relative path, or a storage that cannot be reached fail the operation.
//
// The desktop default needs no server: the device's local cloud folder (the cloud-storage folder
// that the content build writes beside the assets; QUILLORY_CLOUD_DIR names another), answered as
// file:// URLs. When the
// setting QUILLORY_SERVER names a server (an http or https URL), the files are that server's,
// under /storage/.
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Services/Service.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class CloudFileStorage : public Service<CloudFileStorage> {
public:
    static constexpr const char* k_folderSetting = "QUILLORY_CLOUD_DIR";
    static constexpr const char* k_serverSetting = "QUILLORY_SERVER";

    virtual ~CloudFileStorage() = default;
    static std::unique_ptr<CloudFileStorage> CreateDefault();

    virtual AsyncOperation<std::string> GetDownloadUrl(const std::string& path) = 0;

    // A path of plain names separated by '/': not empty, not absolute, no empty name, no "." or
    // "..", no backslash or control character. Only such a path stays inside the storage.
    static bool IsStoragePath(std::string_view path);
};

// Files of a local folder, answered as file:// URLs.
class FolderCloudFileStorage : public CloudFileStorage {
public:
    explicit FolderCloudFileStorage(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    AsyncOperation<std::string> GetDownloadUrl(const std::string& path) override;
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

// Files a server serves under <server>/storage/; whether one is there, the download tells.
class ServerCloudFileStorage : public CloudFileStorage {
public:
    explicit ServerCloudFileStorage(std::string serverUrl);
    AsyncOperation<std::string> GetDownloadUrl(const std::string& path) override;

private:
    std::string m_serverUrl; // without a final '/'
};

} // namespace Engine
