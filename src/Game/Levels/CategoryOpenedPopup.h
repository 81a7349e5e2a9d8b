#pragma once
// Tells the player that a category has opened: its name large, and one answer that closes.
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Game/Levels/Category.h"
#include "Game/Shell/TypedPopup.h"

namespace Halvane::Quillory {

// Its data: the category that opened.
class CategoryOpenedPopup : public TypedPopup<CategoryOpenedPopup, Category> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::LocalizedText> nameText; // the category's name
    };
    explicit CategoryOpenedPopup(const Parts& parts) : TypedPopup(parts.frame), m_parts(parts) {}

protected:
    void SetData(const Category& category) override;

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
