#pragma once
// The pictures shipped with the app, in its read-only asset folder, read through their file
// URL. A picture that is not shipped answers none at once.
#include "Tessivar/ImageRequester/ImageRequest.h"

#include <string>

namespace Tessivar::ImageRequester {

class StreamingAssetsImageLoader {
public:
    static void LoadAsync(int requestId, const std::string& pathToAsset,
                          ImageRequestCallback callback);
    static bool Exists(const std::string& pathToAsset);
};

} // namespace Tessivar::ImageRequester
