/*
 * Looks for a picture in the app's asset folder and, if it is there, passes its file URL to the
 * web loader. Shipped pictures thus go through the same reading and decoding as downloaded ones.
 */
#include "Tessivar/ImageRequester/StreamingAssetsImageLoader.h"

#include "Engine/Services/CloudFileStorage.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/HttpClient.h"
#include "Tessivar/ImageRequester/WebImageLoader.h"

#include <filesystem>

namespace Tessivar::ImageRequester {

namespace {
std::filesystem::path Shipped(const std::string& pathToAsset) {
    return Engine::DeviceInfo::Instance().AssetFolder() / pathToAsset;
}
} // namespace

bool StreamingAssetsImageLoader::Exists(const std::string& pathToAsset) {
    std::error_code error;
    // The path test comes first, so a string that is not a storage path is never looked up on
    // disk. The error code keeps the file check from throwing; an error counts as not shipped.
    return Engine::CloudFileStorage::IsStoragePath(pathToAsset) &&
           std::filesystem::is_regular_file(Shipped(pathToAsset), error);
}

void StreamingAssetsImageLoader::LoadAsync(int requestId, const std::string& pathToAsset,
                                           ImageRequestCallback callback) {
    if (!Exists(pathToAsset)) {
        callback(requestId, nullptr);
        return;
    }
    WebImageLoader::LoadAsync(requestId, Engine::HttpClient::FileUrl(Shipped(pathToAsset)),
                              std::move(callback));
}

} // namespace Tessivar::ImageRequester
