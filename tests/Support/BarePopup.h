#pragma once
// The least a popup and the toast are built of, for tests of their behaviour. A popup: a hidden
// root under parent with its fade, a panel with the body's fade and a close button; build it
// inside a construction batch, then add the popup with these parts.
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Game/Shell/PopupParts.h"
#include "Game/Shell/Toast.h"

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

// The toast with nothing but its fade and its text, for tests that check a message was shown.
inline Halvane::Quillory::Toast* BareToast() {
    auto* object = Engine::Object::Create("Toast");
    return object->AddComponent<Halvane::Quillory::Toast>(Halvane::Quillory::Toast::Parts{
        .fade = object->AddComponent<Engine::CanvasGroup>(),
        .messageText = Engine::Object::Create("Text", object)->AddComponent<Engine::Label>()});
}

} // namespace TestSupport
