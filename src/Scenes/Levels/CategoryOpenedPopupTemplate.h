#pragma once
// "New category" on the house popup card: the category's name large, "is open now" under it,
// and the answer that closes it.
#include "Game/Levels/CategoryOpenedPopup.h"

namespace Halvane::Quillory {

class CategoryOpenedPopupTemplate {
public:
    static CategoryOpenedPopup* Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
