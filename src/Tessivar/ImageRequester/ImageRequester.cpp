/*
 * Answers picture requests from a memory cache or, on a miss, from three loaders tried one after
 * another. Each loader's answer comes back through Continue, which either ends the search or
 * passes the request to the next loader. Every search that is not cut short by a reset ends in
 * ExecuteCallback, which caches the picture, calls the requester and takes up the next waiting
 * request. All state is static, so every caller shares the same cache, queue and id counter.
 */
#include "Tessivar/ImageRequester/ImageRequester.h"

#include "Engine/Core/Log.h"
#include "Tessivar/ImageRequester/CloudStorageImageLoader.h"
#include "Tessivar/ImageRequester/LocalStorageImageLoader.h"
#include "Tessivar/ImageRequester/StreamingAssetsImageLoader.h"

#include <exception>
#include <set>
#include <vector>

namespace Tessivar::ImageRequester {

ImageRequest ImageRequester::CreateRequest(std::string relativePath,
                                           ImageRequestCallback callback) {
    return ImageRequest{m_generatedRequestId++, std::move(relativePath), std::move(callback)};
}

void ImageRequester::LoadImage(ImageRequest requesting) {
    if (auto cached = GetImageFromCache(requesting.RelativePath))
        ExecuteCallback(requesting, cached);
    else if (m_isRequestingInQueue)
        m_inQueue.push_back(std::move(requesting));
    else
        LoadImageInternal(std::move(requesting));
}

std::shared_ptr<Engine::Texture>
ImageRequester::GetImageFromCache(const std::string& relativePath) {
    auto it = m_cachedImages.find(relativePath);
    return it == m_cachedImages.end() ? nullptr : it->second;
}

void ImageRequester::LoadImageInternal(ImageRequest requesting) {
    // Looked up again because an earlier request for the same path may have filled the cache while
    // this one waited in the queue.
    if (auto cached = GetImageFromCache(requesting.RelativePath)) {
        ExecuteCallback(requesting, cached);
        return;
    }
    m_isRequestingInQueue = true;
    TryRequestStreamingAssets(std::move(requesting));
}

ImageRequestCallback ImageRequester::Continue(ImageRequest requesting, Step step) {
    // Remembers the generation in which the loader was started. If it was 3 and Reset has since
    // made it 4, the answer is dropped without running the step. The step receives its own copy of
    // the request, so it may move it on to the next loader.
    return [generation = m_generation, requesting = std::move(requesting),
            step = std::move(step)](int, const std::shared_ptr<Engine::Texture>& texture) {
        if (generation == m_generation)
            step(requesting, texture);
    };
}

void ImageRequester::TryRequestStreamingAssets(ImageRequest requesting) {
    // Path and id are copied out first: arguments may be evaluated in any order, and the move into
    // Continue could empty the path before the loader's argument is bound.
    const std::string path = requesting.RelativePath;
    const int id = requesting.RequestId;
    StreamingAssetsImageLoader::LoadAsync(
        id, path, Continue(std::move(requesting), [](ImageRequest r, const auto& texture) {
            if (texture)
                ExecuteCallback(r, texture);
            else
                TryRequestLocalStorage(std::move(r));
        }));
}

void ImageRequester::TryRequestLocalStorage(ImageRequest requesting) {
    const std::string path = requesting.RelativePath;
    const int id = requesting.RequestId;
    LocalStorageImageLoader::LoadAsync(
        id, path, Continue(std::move(requesting), [](ImageRequest r, const auto& texture) {
            if (texture)
                ExecuteCallback(r, texture);
            else
                TryRequestCloudStorage(std::move(r));
        }));
}

void ImageRequester::TryRequestCloudStorage(ImageRequest requesting) {
    const std::string path = requesting.RelativePath;
    const int id = requesting.RequestId;
    CloudStorageImageLoader::LoadAsync(
        id, path, Continue(std::move(requesting), [](ImageRequest r, const auto& texture) {
            if (texture)
                LocalStorageImageLoader::Save(r.RelativePath, texture);
            // The cloud is the last place to look, so a null texture is passed on as well and the
            // requester learns that there is no picture.
            ExecuteCallback(r, texture);
        }));
}

void ImageRequester::ExecuteCallback(const ImageRequest& requesting,
                                     const std::shared_ptr<Engine::Texture>& texture) {
    // Only found pictures are cached, so a path that failed goes through the loaders again when
    // next requested. If the path already has an entry, that texture stays. Caching comes before
    // the callback, which can therefore already find the picture in the cache.
    if (texture)
        m_cachedImages.try_emplace(requesting.RelativePath, texture);
    if (requesting.Callback) {
        // An exception from one requester's callback is logged here so that the queue handling
        // below still runs.
        try {
            requesting.Callback(requesting.RequestId, texture);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    }
    if (!m_inQueue.empty()) {
        // Taken out of the queue before it is loaded, because LoadImageInternal may answer from
        // the cache at once and re-enter this method, which then takes the following entry.
        ImageRequest next = std::move(m_inQueue.front());
        m_inQueue.pop_front();
        LoadImageInternal(std::move(next));
    } else {
        m_isRequestingInQueue = false;
    }
}

void ImageRequester::RegisterInUsedObject(const void* objectInUsed,
                                          std::function<std::uint64_t()> getTextureId) {
    m_textureIdInUsedDict.try_emplace(objectInUsed, std::move(getTextureId));
}

void ImageRequester::RemoveInUsedObject(const void* objectNoLongerUsed) {
    m_textureIdInUsedDict.erase(objectNoLongerUsed);
}

void ImageRequester::ReleaseUnusedTextures() {
    std::set<std::uint64_t> inUse;
    // These functions run while the map is being walked, so they must not remove their own entry.
    for (const auto& [user, getTextureId] : m_textureIdInUsedDict)
        if (std::uint64_t id = getTextureId(); id != 0)
            inUse.insert(id);
    std::erase_if(m_cachedImages,
                  [&inUse](const auto& entry) { return !inUse.contains(entry.second->Id()); });
}

void ImageRequester::Reset() {
    // Ids start again at 0 below, so without a new generation a late answer to an old request
    // could carry the same id as a new one.
    ++m_generation;
    m_cachedImages.clear();
    m_generatedRequestId = 0;
    m_inQueue.clear();
    m_isRequestingInQueue = false;
    // An image that is enabled now is no longer registered after this; ImageGarbageCollector
    // registers again only at its next OnEnable.
    m_textureIdInUsedDict.clear();
}

} // namespace Tessivar::ImageRequester
