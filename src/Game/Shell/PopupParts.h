#pragma once
// What every popup is built of, handed to it when it is added (Kit::PopupFrame builds them).
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"

namespace Halvane::Quillory {

struct PopupParts {
    Engine::Ref<Engine::CanvasGroup> fadeComponent; // the whole popup: alpha and interactivity
    Engine::Ref<Engine::Button> quitButton;         // the close button
    Engine::Ref<Engine::RectTransform> panelTrans;  // the card, scaled by the animations
    Engine::Ref<Engine::CanvasGroup> bodyFade;      // the card's content
    Engine::Ref<Engine::CanvasGroup> quitBtnFade;   // the close button; its transform scales too
};

} // namespace Halvane::Quillory
