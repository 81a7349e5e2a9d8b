#pragma once
// A level's picture large, Play below it, and on a solved level the round save button on the
// picture's corner.
#include "Game/Levels/PreviewImagePopup.h"

namespace Halvane::Quillory {

class PreviewImagePopupTemplate {
public:
    static PreviewImagePopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
