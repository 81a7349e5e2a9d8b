#pragma once
// Opens an outside page (sits on a button's object). The task runs on the button's own object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

#include <string>

namespace Halvane::Quillory {

class OpenURLButton : public Engine::Component {
public:
    struct Parts {
        std::string urlAndroid;
        std::string urlIOS;
    };
    explicit OpenURLButton(Parts parts)
        : urlAndroid(std::move(parts.urlAndroid)), urlIOS(std::move(parts.urlIOS)) {}

    std::string urlAndroid; // the page this build opens (set in the editor)
    std::string urlIOS;     // the page of the iOS build; not read here (set in the editor)
    Engine::Ref<Engine::Button> button;

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
