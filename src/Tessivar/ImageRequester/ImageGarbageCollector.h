#pragma once
// Put on every image that shows a requested picture: while enabled it tells the requester which
// texture the image shows, so the sweep keeps that one in the cache.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RawImage.h"

namespace Tessivar::ImageRequester {

class ImageGarbageCollector : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RawImage> image; // none: the raw image on this object
    };
    ImageGarbageCollector() = default;
    explicit ImageGarbageCollector(const Parts& parts) : _image(parts.image) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RawImage> _image;
};

} // namespace Tessivar::ImageRequester
