#pragma once
// The offer to save a picture: the picture, a rewarded video, or the price in coins with the
// way to the coin store beside it.
#include "Game/Sharing/DownloadImagePopup.h"

namespace Halvane::Quillory {

class DownloadImagePopupTemplate {
public:
    static DownloadImagePopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
