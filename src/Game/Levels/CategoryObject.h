#pragma once
// One cell of the category list: the category's picture and name, and either its progress
// ("3/20", with a mark on the category played last) or, while the player's score is below the
// category's required score, its lock with that score. A press on an open category shows its
// levels; when its level file cannot be read, the cell and a press say that they cannot be
// loaded.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiTreeFields.h"
#include "Game/Levels/Category.h"
#include "Game/Levels/QuestionManager.h"

#include <cstdint>
#include <optional>

namespace Halvane::Quillory {

class LevelOptionsView;

class CategoryObject : public Engine::Component, public Engine::IUiTreeFields {
public:
    struct Parts {
        Engine::Ref<Engine::RawImage> image;
        Engine::Ref<Engine::LocalizedText> categoryLocalize;
        Engine::Ref<Engine::Label> levelText;
        Engine::Ref<Engine::Object> recentlyObj;
        Engine::Ref<Engine::LocalizedText> requiredScoreLocalize;
        Engine::Ref<Engine::Object> lockObj;
        Engine::Ref<Engine::Object> unlockObj;
        Engine::Ref<Engine::Button> button;
    };
    explicit CategoryObject(const Parts& parts) : m_parts(parts) {}

    void SetCategory(const Category& category);
    void SetView(LevelOptionsView* view);

    void AddUiTreeFields(Engine::UiTreeFields& node) const override;

protected:
    void Awake() override;

private:
    const Parts m_parts;
    std::int32_t m_solvedCount = 0;
    std::optional<Category> m_category;
    QuestionManager::LevelList m_levels; // none: locked, or its level file cannot be read
    Engine::Ref<LevelOptionsView> m_view;
};

} // namespace Halvane::Quillory
