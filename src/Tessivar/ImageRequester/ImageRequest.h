#pragma once
// One request for a level picture, by its relative path ("images/<translation>/<category>/
// <name>.jpg"). The answer is the picture or none; callers compare the request id with the one
// they kept, to ignore answers to requests they have since replaced.
#include "Engine/Render/Texture.h"

#include <functional>
#include <memory>
#include <string>

namespace Tessivar::ImageRequester {

using ImageRequestCallback =
    std::function<void(int requestId, const std::shared_ptr<Engine::Texture>& texture)>;

struct ImageRequest {
    int RequestId = 0;
    std::string RelativePath;
    ImageRequestCallback Callback; // may be empty
};

} // namespace Tessivar::ImageRequester
