/*
 * Fades a view in and out and switches its object on and off around the fades. Both directions
 * keep their tween in m_anim and kill the earlier one first, so two fades never work on the alpha
 * together.
 */
#include "Game/Shell/DefaultView.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

namespace {
constexpr double k_fadeSeconds = 0.5;
}

void DefaultView::OpenAnim(Callback onNextStep) {
    Engine::OwnerScope owner(GetObject()); // the fade belongs to the view, whoever asked
    GetObject()->SetActive(true);
    SetInteractable(false);
    m_anim.Kill();
    Fade()->alpha = 0;
    m_anim = Engine::TweenAlpha(*Fade(), 1, k_fadeSeconds)
                 .OnComplete([this, onNextStep = std::move(onNextStep)] {
                     SetInteractable(true);
                     if (onNextStep)
                         onNextStep();
                 });
}

void DefaultView::CloseAnim(Callback onNextStep) {
    Engine::OwnerScope owner(GetObject());
    SetInteractable(false);
    m_anim.Kill();
    // No reset here: a view closed at alpha 0.5 fades from there.
    m_anim = Engine::TweenAlpha(*Fade(), 0, k_fadeSeconds)
                 .OnComplete([this, onNextStep = std::move(onNextStep)] {
                     // Hidden before the callback runs, so a callback that reopens this view is
                     // not undone.
                     GetObject()->SetActive(false);
                     if (onNextStep)
                         onNextStep();
                 });
}

} // namespace Halvane::Quillory
