#pragma once
// Turns a level picture's relative path into a texture. It looks in three places in turn: the
// pictures shipped with the app, the device's own cache of pictures, then the cloud file
// storage; a picture fetched from the cloud is written to the device cache, so the next run
// finds it there. Delivered pictures stay in a memory cache until a sweep finds no registered
// image showing them; a picture that something still holds lives on after it leaves the cache.
// Only one request goes through the loaders at a time; the others wait in a queue.
//
//   auto request = ImageRequester::CreateRequest(level.GetImageRelativePath(),
//       [this](int id, const auto& texture) { if (id == m_requestId) Show(texture); });
//   m_requestId = request.RequestId;
//   ImageRequester::LoadImage(request);   // a cached picture answers before this returns
//
// Main thread only; downloads, file reads and decoding run elsewhere and answer here.
#include "Tessivar/ImageRequester/ImageRequest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tessivar::ImageRequester {

class ImageRequester {
public:
    // Takes the next id: 0 for the first request of a run, then one more each time.
    static ImageRequest CreateRequest(std::string relativePath, ImageRequestCallback callback);
    static void LoadImage(ImageRequest requesting);
    static std::shared_ptr<Engine::Texture> GetImageFromCache(const std::string& relativePath);

    // A user of pictures, and what it shows now: a texture's Id(), or 0 for none. A user that
    // is already registered keeps its first function.
    static void RegisterInUsedObject(const void* objectInUsed,
                                     std::function<std::uint64_t()> getTextureId);
    static void RemoveInUsedObject(const void* objectNoLongerUsed);
    // The sweep: every cached picture that no registered user shows leaves the cache.
    static void ReleaseUnusedTextures();

    static std::size_t CachedCount() { return m_cachedImages.size(); }
    static bool IsBusy() { return m_isRequestingInQueue; }
    // Forgets everything, as at the start of a run; answers still on their way are dropped.
    static void Reset();

private:
    static void LoadImageInternal(ImageRequest requesting);
    static void TryRequestStreamingAssets(ImageRequest requesting);
    static void TryRequestLocalStorage(ImageRequest requesting);
    static void TryRequestCloudStorage(ImageRequest requesting);
    static void ExecuteCallback(const ImageRequest& requesting,
                                const std::shared_ptr<Engine::Texture>& texture);
    // A loader's answer for this request, unless a reset came in between.
    using Step = std::function<void(ImageRequest, const std::shared_ptr<Engine::Texture>&)>;
    static ImageRequestCallback Continue(ImageRequest requesting, Step step);

    static inline std::map<std::string, std::shared_ptr<Engine::Texture>> m_cachedImages;
    static inline int m_generatedRequestId = 0;
    static inline std::deque<ImageRequest> m_inQueue;
    static inline bool m_isRequestingInQueue = false;
    static inline std::map<const void*, std::function<std::uint64_t()>> m_textureIdInUsedDict;
    static inline int m_generation = 0;
};

} // namespace Tessivar::ImageRequester
