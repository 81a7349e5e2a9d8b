#pragma once
// The device's cache of pictures fetched from the cloud: the folder "images" of the persistent
// data folder, one JPEG (quality 100) per picture, named by the 128-bit hash of its relative
// path. A cached file that cannot be read or does not decode answers none, so the picture is
// fetched again and its file replaced.
#include "Tessivar/ImageRequester/ImageRequest.h"

#include <filesystem>
#include <string>

namespace Tessivar::ImageRequester {

class LocalStorageImageLoader {
public:
    static constexpr const char* SAVE_FOLDER = "images";
    static constexpr const char* FILE_EXTENSION = ".jpg";

    // Reads and decodes off the main thread; answers a frame later at the earliest (at once
    // when there is no file).
    static void LoadAsync(int requestId, const std::string& key, ImageRequestCallback callback);
    // Encodes and writes off the main thread, replacing the file whole; a failure is logged.
    static void Save(const std::string& key,
                     std::shared_ptr<const Engine::Texture> readableTexture);
    static std::filesystem::path GetAbsolutePath(const std::string& key);
};

} // namespace Tessivar::ImageRequester
