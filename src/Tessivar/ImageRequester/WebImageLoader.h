#pragma once
// Downloads a picture from a URL (http, https or a local file) with a time-out of 5 seconds and
// decodes it off the main thread; the answer comes on the main thread, later. Without network
// only local files are read; the others answer none at once. A failed download, an error status
// or bytes that are no picture answer none.
#include "Tessivar/ImageRequester/ImageRequest.h"

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessivar::ImageRequester {

class WebImageLoader {
public:
    static constexpr std::chrono::seconds k_timeout{5};

    static void LoadAsync(int requestId, const std::string& url, ImageRequestCallback callback);
    // "file://" and Android's "jar:file://".
    static bool IsLocalFileProtocol(std::string_view url);
    // The picture in encoded bytes, or none when they hold no picture, one of no pixels or a
    // JPEG cut off before its end; any thread.
    static std::shared_ptr<Engine::Texture> Decode(std::span<const std::uint8_t> bytes,
                                                   std::string_view name);
};

} // namespace Tessivar::ImageRequester
