#include "Game/Board/GameplaceView.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/UITweens.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/ViewManager.h"

#include <algorithm>
#include <functional>

namespace Halvane::Quillory {

using namespace Engine;

void GameplaceView::OnEscape() {
    // The last word is found: the reward view is on its way, and back waits for it.
    if (const auto& state = Controller() ? Controller()->CurrentState() : nullptr;
        state && std::ranges::all_of(state->SolvedMarks, std::identity()))
        return;
    ViewManager* manager = ViewManager::Instance();
    if (manager->StackDepth() > 1)
        manager->CloseWithPop(true);
    else
        manager->OpenWithNewStack<MainMenuView>();
}

void GameplaceView::SetData(const LevelAsset& level) {
    // Waking the view's tree for a moment creates every component in it that has not woken
    // yet, the controller and the listeners of the level's load among them, so none misses it.
    Object* view = GetObject();
    if (!view->ActiveSelf()) {
        view->SetActive(true);
        view->SetActive(false);
    }
    if (GameplaceController* controller = m_parts.controller.Get()) {
        Object* own = controller->GetObject();
        if (!own->ActiveSelf()) {
            own->SetActive(true);
            own->SetActive(false);
        }
        controller->Load(level);
    }
}

void GameplaceView::OpenAnim(Callback onNextStep) {
    OwnerScope owner(GetObject()); // the opening belongs to the view, whoever asked
    GetObject()->SetActive(true);
    SetInteractable(false);
    // Killed first: a running opening puts both panels back where they rest.
    m_anim.Kill();
    RectTransform* question = m_parts.questionRect.Get();
    RectTransform* grid = m_parts.gridRect.Get();
    const Vector2 q = question ? question->anchoredPosition : Vector2{};
    const Vector2 g = grid ? grid->anchoredPosition : Vector2{};
    Fade()->alpha = 0;
    SequenceRef sequence = NewSequence().Append(TweenAlpha(*Fade(), 1, 1).From(0));
    if (question)
        sequence.Join(TweenAnchoredPosition(*question, q, 1)
                          .From(q + Vector2{0, 200})
                          .SetEase(Ease::OutCubic));
    if (grid)
        sequence.Join(
            TweenAnchoredPosition(*grid, g, 1).From(g + Vector2{0, -300}).SetEase(Ease::OutCubic));
    Ref<RectTransform> questionRef(question), gridRef(grid);
    m_anim = sequence.AppendCallback([this] { SetInteractable(true); })
                 .AppendCallback([onNextStep = std::move(onNextStep)] {
                     if (onNextStep)
                         onNextStep();
                 })
                 .OnKill([questionRef, gridRef, q, g] {
                     if (questionRef)
                         questionRef->anchoredPosition = q;
                     if (gridRef)
                         gridRef->anchoredPosition = g;
                 });
}

} // namespace Halvane::Quillory
