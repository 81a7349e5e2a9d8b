#pragma once
// The language popup: one row per translation of every interface language, the chosen one
// highlighted, and the OK button that confirms.
#include "Game/Settings/LanguagePopup.h"

namespace Halvane::Quillory {

class LanguagePopupTemplate {
public:
    static LanguagePopup* Create(Engine::Object* parent);
    // One row, as the popup makes them.
    static LanguageItem* CreateItem(Engine::Object* parent);
};

} // namespace Halvane::Quillory
