/*
 * Sets the popup's name text to the localized string under the category's id.
 */
#include "Game/Levels/CategoryOpenedPopup.h"

namespace Halvane::Quillory {

void CategoryOpenedPopup::SetData(const Category& category) {
    m_parts.nameText->SetString(Engine::LocalizedString("Categories", category.Id()));
}

} // namespace Halvane::Quillory
