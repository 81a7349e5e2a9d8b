/*
 * Stores pictures as JPEG files and reads them back, with the slow work on a background thread.
 * LoadAsync and Save find the same file only through GetAbsolutePath, so both must be given the
 * same key. A failed load ends as a null texture, while a failed save shows only in the log.
 */
#include "Tessivar/ImageRequester/LocalStorageImageLoader.h"

#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/Hash128.h"
#include "Engine/Services/WholeFile.h"
#include "Engine/Tasks/BackgroundWork.h"
#include "Tessivar/ImageRequester/WebImageLoader.h"
#include "Tessivar/Utils/TaskLogExceptionIfFaulted.h"

#include <stdexcept>

namespace Tessivar::ImageRequester {

namespace {
constexpr int k_jpegQuality = 100;
}

// Hashing turns a key with slashes, such as "images/a/b.jpg", into a single file name, so no
// subfolders are needed.
std::filesystem::path LocalStorageImageLoader::GetAbsolutePath(const std::string& key) {
    return Engine::DeviceInfo::Instance().PersistentDataPath() / SAVE_FOLDER /
           (Engine::Hash128::Compute(key).ToString() + FILE_EXTENSION);
}

void LocalStorageImageLoader::LoadAsync(int requestId, const std::string& key,
                                        ImageRequestCallback callback) {
    const std::filesystem::path file = GetAbsolutePath(key);
    // With an error code the check does not throw; a file that cannot be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        callback(requestId, nullptr);
        return;
    }
    // Reading and decoding a large picture take longer than a frame.
    Engine::BackgroundWork::Run<std::shared_ptr<Engine::Texture>>([file] {
        auto bytes = Engine::ReadWholeFile(file);
        return bytes ? WebImageLoader::Decode(*bytes, file.string()) : nullptr;
    }).ContinueWith([requestId, callback](const auto& decoded) {
        callback(requestId, decoded.IsSucceeded() ? decoded.Result() : nullptr);
    });
}

void LocalStorageImageLoader::Save(const std::string& key,
                                   std::shared_ptr<const Engine::Texture> readableTexture) {
    const std::filesystem::path file = GetAbsolutePath(key);
    // The lambda shares ownership of the texture, so a sweep of the memory cache cannot free it
    // during encoding. Throwing turns a failed encode or write into a faulted operation, which is
    // what the logging helper looks for.
    Utils::TaskLogExceptionIfFaulted::LogExceptionIfFaulted(
        Engine::BackgroundWork::Run<void>([file, texture = std::move(readableTexture)] {
            auto jpeg = texture->EncodeJpeg(k_jpegQuality);
            if (!jpeg || !Engine::WriteWholeFile(file, *jpeg))
                throw std::runtime_error("could not write the cached picture " + file.string());
        }));
}

} // namespace Tessivar::ImageRequester
