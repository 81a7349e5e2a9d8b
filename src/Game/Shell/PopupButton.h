#pragma once
// A button that opens one popup (the popup of type P, found through its Instance): the settings
// buttons and the other small openers are this with their popup named.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

template <class P> class PopupButton : public Engine::Component {
protected:
    void Awake() override {
        m_button = GetComponent<Engine::Button>();
        if (m_button)
            Listen(m_button->Clicked, [] {
                if (P* popup = P::Instance())
                    popup->Open({});
            });
    }

private:
    Engine::Ref<Engine::Button> m_button; // the button on the same object
};

} // namespace Halvane::Quillory
