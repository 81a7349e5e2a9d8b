/*
 * Moves two panels by animating their anchors, with the matching titles cross-fading. OpenAnim
 * puts the view back on the categories, OpenLevelsPanelAnim and MoveToCategoriesPanel both run
 * Slide, and OnBack picks between sliding back and closing. m_isOnLevelScreen changes as a slide
 * begins, so during the motion it already describes the destination. m_moveScreenAnim holds the
 * one running slide and is killed before another starts.
 */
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
// Each range is one view wide: x from -1 to 0 lies just left of the view, 1 to 2 just right of it.
// The y range stays 0 to 1, so panels move sideways only.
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
    Listen(m_parts.backButton->Clicked, [this] { OnBack(); });
}

void LevelOptionsView::ResetPanels() {
    Put(*m_parts.categoriesPanel, k_shown);
    Put(*m_parts.levelPanel, k_hiddenRight);
    m_parts.categoriesTextFade->alpha = 1;
    m_parts.levelsTextFade->alpha = 0;
}

void LevelOptionsView::OpenAnim(Callback onNextStep) {
    m_isOnLevelScreen = true;
    // Killed before ResetPanels, or a slide still running could move the panels away from their
    // reset anchors.
    m_moveScreenAnim.Kill();
    ResetPanels();
    m_parts.categoriesPanel->GetObject()->SetActive(true);
    m_parts.levelPanel->GetObject()->SetActive(false);
    DefaultView::OpenAnim(std::move(onNextStep));
}

void LevelOptionsView::Slide(bool toLevels) {
    Engine::OwnerScope owner(GetObject());
    m_moveScreenAnim.Kill();
    // Input stays off until the callback at the end of the sequence turns it on again.
    SetInteractable(false);
    // Both panels must be active while they move; the final callback deactivates the one that has
    // left.
    m_parts.categoriesPanel->GetObject()->SetActive(true);
    m_parts.levelPanel->GetObject()->SetActive(true);
    const Anchors& categories = toLevels ? k_hiddenLeft : k_shown;
    const Anchors& levels = toLevels ? k_shown : k_hiddenRight;
    Engine::CanvasGroup& leaving = toLevels ? *m_parts.categoriesTextFade : *m_parts.levelsTextFade;
    Engine::CanvasGroup& coming = toLevels ? *m_parts.levelsTextFade : *m_parts.categoriesTextFade;
    const auto ease = Engine::Ease::OutCubic;
    m_moveScreenAnim = Engine::NewSequence();
    // The joined tweens start together. The old title fades from 0 to 0.25 s and the new one from
    // 0.25 to 0.5 s, so the titles finish with the 0.5 s slide.
    m_moveScreenAnim
        .Append(Engine::TweenAnchorMin(*m_parts.categoriesPanel, categories.min, k_slideSeconds)
                    .SetEase(ease))
        .Join(Engine::TweenAnchorMax(*m_parts.categoriesPanel, categories.max, k_slideSeconds)
                  .SetEase(ease))
        .Join(Engine::TweenAnchorMin(*m_parts.levelPanel, levels.min, k_slideSeconds).SetEase(ease))
        .Join(Engine::TweenAnchorMax(*m_parts.levelPanel, levels.max, k_slideSeconds).SetEase(ease))
        .Join(Engine::TweenAlpha(leaving, 0, k_titleFadeSeconds))
        .Join(Engine::TweenAlpha(coming, 1, k_titleFadeSeconds).SetDelay(k_titleFadeSeconds))
        .AppendCallback([this, toLevels] {
            SetInteractable(true);
            (toLevels ? m_parts.categoriesPanel : m_parts.levelPanel)
                ->GetObject()
                ->SetActive(false);
        });
}

void LevelOptionsView::OpenLevelsPanelAnim(const QuestionManager::LevelList& levels,
                                           std::int32_t unlockedCount) {
    m_isOnLevelScreen = false;
    Slide(true);
    m_parts.levelList->SetLevels(levels, unlockedCount);
}

void LevelOptionsView::MoveToCategoriesPanel() {
    Slide(false);
}

void LevelOptionsView::OnBack() {
    if (!m_isOnLevelScreen) {
        m_isOnLevelScreen = true;
        MoveToCategoriesPanel();
        return;
    }
    // Closes only when the manager's current stack yields this view, so the pop cannot remove a
    // different one.
    auto* manager = ViewManager::Instance();
    if (manager && manager->PeekOnCurrentStack() == this)
        manager->CloseWithPop(true);
}

} // namespace Halvane::Quillory
