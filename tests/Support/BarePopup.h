#pragma once
// The least a popup is built of, for tests of a popup's behaviour: a hidden root under parent
// with its fade, a panel with the body's fade and a close button. Build it inside a
// construction batch, then add the popup with these parts.
#include "Engine/Core/Object.h"
#include "Game/Popups/PopupParts.h"

#include <string>

namespace TestSupport {

struct BarePopup {
    Engine::Object* root = nullptr;
    Engine::Object* panel = nullptr; // where the popup's own parts go
    Halvane::Quillory::PopupParts parts;

    BarePopup(Engine::Object* parent, const std::string& name) {
        root = Engine::Object::Create(name, parent);
        root->SetActive(false);
        panel = Engine::Object::Create("Panel", root);
        auto* quit = Engine::Object::Create("Quit", panel);
        parts = {.fadeComponent = root->AddComponent<Engine::CanvasGroup>(),
                 .quitButton = quit->AddComponent<Engine::Button>(),
                 .panelTrans = &panel->Transform(),
                 .bodyFade = panel->AddComponent<Engine::CanvasGroup>(),
                 .quitBtnFade = quit->AddComponent<Engine::CanvasGroup>()};
    }
};

} // namespace TestSupport
