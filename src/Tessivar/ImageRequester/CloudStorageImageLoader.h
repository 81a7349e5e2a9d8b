#pragma once
// Pictures kept in the cloud file storage under their relative path: the storage answers the
// download URL, the web loader fetches it. Without network it answers none at once.
#include "Tessivar/ImageRequester/ImageRequest.h"

#include <string>

namespace Tessivar::ImageRequester {

class CloudStorageImageLoader {
public:
    static void LoadAsync(int requestId, const std::string& pathToAsset,
                          ImageRequestCallback callback);
};

} // namespace Tessivar::ImageRequester
