#pragma once
// The choice of the content translation, and with it of the interface language: one row per
// translation of every interface language. Choosing another one stores it, switches the
// language and announces OnTranslationChanged, behind the loading overlay for a second.
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/ToggleGroup.h"
#include "Game/Settings/LanguageItem.h"
#include "Game/Shell/DefaultPopup.h"

#include <functional>
#include <vector>

namespace Halvane::Quillory {

class LanguagePopup : public DefaultPopup<LanguagePopup> {
public:
    struct Parts {
        PopupParts frame;
        // Builds one row under its parent (the template of a row).
        std::function<LanguageItem*(Engine::Object* parent)> languageItemPrefab;
        Engine::Ref<Engine::ToggleGroup> toggleGroup;
        Engine::Ref<Engine::RectTransform> content;
        Engine::Ref<Engine::Button> selectButton;
    };
    explicit LanguagePopup(Parts parts) : DefaultPopup(parts.frame), m_parts(std::move(parts)) {}

    void SelectLanguage();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    const Parts m_parts;
    std::vector<Engine::Ref<LanguageItem>> m_items; // the rows in creation order
};

} // namespace Halvane::Quillory
