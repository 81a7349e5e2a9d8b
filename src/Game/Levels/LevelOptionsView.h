#pragma once
// The level selection: two full-size panels side by side, the categories and the levels of one
// category. Choosing an open category slides the category panel out to the left and the level
// panel in from the right (half a second, during which the view takes no touch); back slides
// them back, and from the categories closes the view.
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Levels/LevelList.h"
#include "Game/Shell/DefaultView.h"

#include <cstdint>

namespace Halvane::Quillory {

class LevelOptionsView : public DefaultView {
public:
    struct Parts {
        ViewParts frame;
        Engine::Ref<Engine::CanvasGroup> categoriesTextFade;
        Engine::Ref<Engine::CanvasGroup> levelsTextFade;
        Engine::Ref<Engine::Button> backButton;
        Engine::Ref<Engine::RectTransform> categoriesPanel;
        Engine::Ref<Engine::RectTransform> levelPanel;
        Engine::Ref<LevelList> levelList;
    };
    explicit LevelOptionsView(const Parts& parts) : DefaultView(parts.frame), m_parts(parts) {}

    static constexpr double k_slideSeconds = 0.5;

    // True while the category panel is the one shown.
    bool IsOnLevelScreen() const { return m_isOnLevelScreen; }

    void OpenAnim(Callback onNextStep) override;
    void SetData(const std::any&) override {}

    void OpenLevelsPanelAnim(const QuestionManager::LevelList& levels, std::int32_t unlockedCount);
    void MoveToCategoriesPanel();
    void OnBack();

protected:
    void Start() override;
    // As the back button: from the levels to the categories, then back.
    void OnEscape() override { OnBack(); }

private:
    // Categories shown, levels hidden, titles to match.
    void ResetPanels();
    void Slide(bool toLevels);

    const Parts m_parts;
    bool m_isOnLevelScreen = true;
    Engine::SequenceRef m_moveScreenAnim;
};

} // namespace Halvane::Quillory
