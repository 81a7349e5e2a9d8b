/*
 * Fetches a picture's bytes by URL, decodes them in the background and reports the result through
 * the callback, with a null texture for failures. LoadAsync chains two operations, the download
 * and then the decoding. Decode does not depend on the download, so the local storage loader uses
 * it for file bytes too.
 */
#include "Tessivar/ImageRequester/WebImageLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Tasks/BackgroundWork.h"

#include <exception>
#include <optional>

namespace Tessivar::ImageRequester {

using Engine::AsyncOperation;
using Engine::Texture;

bool WebImageLoader::IsLocalFileProtocol(std::string_view url) {
    return url.starts_with("jar:file://") || url.starts_with("file://");
}

namespace {

// The decoder fills what a cut-off JPEG lacks with grey and calls it a success; a whole one
// ends with its end-of-image marker (FF D9), perhaps followed by a little padding.
bool IsCutOffJpeg(std::span<const std::uint8_t> bytes) {
    // Only data that begins with the JPEG marker FF D8 is judged here; anything else goes on to
    // the decoder.
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return false;
    constexpr std::size_t k_padding = 16;
    // Here end is the position just past the marker being tried. For 1000 bytes it runs from 1000
    // down to 984, so up to 16 bytes of padding are accepted. The check end >= 2 keeps the index
    // end - 2 from wrapping around on short data.
    for (std::size_t end = bytes.size(); end >= 2 && bytes.size() - end <= k_padding; --end)
        if (bytes[end - 2] == 0xFF && bytes[end - 1] == 0xD9)
            return false;
    return true;
}

} // namespace

std::shared_ptr<Texture> WebImageLoader::Decode(std::span<const std::uint8_t> bytes,
                                                std::string_view name) {
    if (IsCutOffJpeg(bytes)) {
        Engine::Log::Warning(std::string(name) + ": the picture is cut off");
        return nullptr;
    }
    auto texture = Texture::Decode(bytes, name);
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return nullptr;
    // Level pictures show small in the level list and large on the victory view.
    texture->SetMipmapped(true);
    return texture;
}

void WebImageLoader::LoadAsync(int requestId, const std::string& url,
                               ImageRequestCallback callback) {
    if (!Engine::DeviceInfo::Instance().IsNetworkReachable() && !IsLocalFileProtocol(url)) {
        callback(requestId, nullptr);
        return;
    }
    // Optional because the operation is created inside the try block but used after it.
    std::optional<AsyncOperation<Engine::HttpResponse>> download;
    try {
        download.emplace(Engine::HttpClient::Instance().Get(url, k_timeout));
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        callback(requestId, nullptr);
        return;
    }
    // The decoding lambda keeps its own copy of the finished download, because Decode only views
    // the response body and the bytes must last until it returns.
    download->ContinueWith(
        [requestId, url, callback](const AsyncOperation<Engine::HttpResponse>& done) {
            if (!done.IsSucceeded()) {
                // The error is read only from a faulted operation; a download that ended
                // unsuccessfully in another way is answered without a log line.
                if (done.IsFaulted())
                    try {
                        // Rethrowing is the way to reach the message inside a stored exception.
                        std::rethrow_exception(done.Error());
                    } catch (const std::exception& error) {
                        Engine::Log::Info(std::string("picture download failed: ") + error.what());
                    }
                callback(requestId, nullptr);
                return;
            }
            // Decoding a large picture takes longer than a frame.
            Engine::BackgroundWork::Run<std::shared_ptr<Texture>>(
                [done, url] { return Decode(done.Result().body, url); })
                .ContinueWith(
                    [requestId, callback](const AsyncOperation<std::shared_ptr<Texture>>& decoded) {
                        // A decoding that threw is answered like one that found no picture.
                        callback(requestId, decoded.IsSucceeded() ? decoded.Result() : nullptr);
                    });
        });
}

} // namespace Tessivar::ImageRequester
