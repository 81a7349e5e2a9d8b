#include "Game/Levels/LevelOptionsView.h"

#include "Engine/Core/Object.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Shell/ViewManager.h"

namespace Halvane::Quillory {

namespace {

using Engine::Vector2;

// Normalised anchors (min, max) of the panels inside the view.
struct Anchors {
    Vector2 min, max;
};
constexpr Anchors k_shown{{0, 0}, {1, 1}};
constexpr Anchors k_hiddenLeft{{-1, 0}, {0, 1}};
constexpr Anchors k_hiddenRight{{1, 0}, {2, 1}};
constexpr double k_titleFadeSeconds = 0.25;

void Put(Engine::RectTransform& panel, const Anchors& anchors) {
    panel.anchorMin = anchors.min;
    panel.anchorMax = anchors.max;
}

} // namespace

void LevelOptionsView::Start() {
    ResetPanels();
    Listen(backButton->Clicked, [this] { OnBack(); });
}

void LevelOptionsView::ResetPanels() {
    Put(*categoriesPanel, k_shown);
    Put(*levelPanel, k_hiddenRight);
    categoriesTextFade->alpha = 1;
    levelsTextFade->alpha = 0;
}

void LevelOptionsView::OpenAnim(Callback onNextStep) {
    isOnLevelScreen = true;
    moveScreenAnim.Kill();
    ResetPanels();
    categoriesPanel->GetObject()->SetActive(true);
    levelPanel->GetObject()->SetActive(false);
    DefaultView::OpenAnim(std::move(onNextStep));
}

void LevelOptionsView::Slide(bool toLevels) {
    Engine::OwnerScope owner(GetObject());
    moveScreenAnim.Kill();
    SetInteractable(false);
    categoriesPanel->GetObject()->SetActive(true);
    levelPanel->GetObject()->SetActive(true);
    const Anchors& categories = toLevels ? k_hiddenLeft : k_shown;
    const Anchors& levels = toLevels ? k_shown : k_hiddenRight;
    Engine::CanvasGroup& leaving = toLevels ? *categoriesTextFade : *levelsTextFade;
    Engine::CanvasGroup& coming = toLevels ? *levelsTextFade : *categoriesTextFade;
    const auto ease = Engine::Ease::OutCubic;
    moveScreenAnim = Engine::NewSequence();
    moveScreenAnim
        .Append(
            Engine::TweenAnchorMin(*categoriesPanel, categories.min, k_slideSeconds).SetEase(ease))
        .Join(
            Engine::TweenAnchorMax(*categoriesPanel, categories.max, k_slideSeconds).SetEase(ease))
        .Join(Engine::TweenAnchorMin(*levelPanel, levels.min, k_slideSeconds).SetEase(ease))
        .Join(Engine::TweenAnchorMax(*levelPanel, levels.max, k_slideSeconds).SetEase(ease))
        .Join(Engine::TweenAlpha(leaving, 0, k_titleFadeSeconds))
        .Join(Engine::TweenAlpha(coming, 1, k_titleFadeSeconds).SetDelay(k_titleFadeSeconds))
        .AppendCallback([this, toLevels] {
            SetInteractable(true);
            (toLevels ? categoriesPanel : levelPanel)->GetObject()->SetActive(false);
        });
}

void LevelOptionsView::OpenLevelsPanelAnim(const QuestionManager::LevelList& levels,
                                           std::int32_t unlockedCount) {
    isOnLevelScreen = false;
    Slide(true);
    levelList->SetLevels(levels, unlockedCount);
}

void LevelOptionsView::MoveToCategoiesPanel() {
    Slide(false);
}

void LevelOptionsView::OnBack() {
    if (!isOnLevelScreen) {
        isOnLevelScreen = true;
        MoveToCategoiesPanel();
        return;
    }
    auto* manager = ViewManager::Instance();
    if (manager && manager->PeekOnCurrentStack() == this)
        manager->CloseWithPop(true);
}

} // namespace Halvane::Quillory
