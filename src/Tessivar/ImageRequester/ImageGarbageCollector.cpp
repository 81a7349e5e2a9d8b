/*
 * Registers this component with the requester while it is enabled and withdraws it on disable and
 * on destroy.
 */
#include "Tessivar/ImageRequester/ImageGarbageCollector.h"

#include "Engine/Core/Object.h"
#include "Tessivar/ImageRequester/ImageRequester.h"

namespace Tessivar::ImageRequester {

void ImageGarbageCollector::Awake() {
    if (!_image)
        _image = GetComponent<Engine::RawImage>();
}

void ImageGarbageCollector::OnEnable() {
    // The sweep calls this function each time, so a texture swapped in later is seen. No image or
    // no texture gives 0.
    ImageRequester::RegisterInUsedObject(this, [image = _image]() -> std::uint64_t {
        const auto* shown = image.Get();
        return shown && shown->GetTexture() ? shown->GetTexture()->Id() : 0;
    });
}

void ImageGarbageCollector::OnDisable() {
    ImageRequester::RemoveInUsedObject(this);
}

void ImageGarbageCollector::OnDestroy() {
    ImageRequester::RemoveInUsedObject(this);
}

} // namespace Tessivar::ImageRequester
