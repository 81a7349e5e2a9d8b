/*
 * Asks the storage for a picture's download URL and hands that URL to the web loader, with the
 * request id and callback passed along unchanged. Every failure on the way is answered with a null
 * texture.
 */
#include "Tessivar/ImageRequester/CloudStorageImageLoader.h"

#include "Engine/Services/CloudFileStorage.h"
#include "Engine/Services/DeviceInfo.h"
#include "Tessivar/ImageRequester/WebImageLoader.h"

namespace Tessivar::ImageRequester {

void CloudStorageImageLoader::LoadAsync(int requestId, const std::string& pathToAsset,
                                        ImageRequestCallback callback) {
    if (!Engine::DeviceInfo::Instance().IsNetworkReachable()) {
        callback(requestId, nullptr);
        return;
    }
    Engine::CloudFileStorage::Instance()
        .GetDownloadUrl(pathToAsset)
        .ContinueWith([requestId, callback](const Engine::AsyncOperation<std::string>& url) {
            // An operation that succeeds with an empty URL counts as a failure, so the web loader
            // is never given an empty address.
            if (!url.IsSucceeded() || url.Result().empty())
                callback(requestId, nullptr);
            else
                WebImageLoader::LoadAsync(requestId, url.Result(), callback);
        });
}

} // namespace Tessivar::ImageRequester
