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
        std::string urlAndroid; // the page this build opens
        std::string urlIOS;     // the page of the iOS build; not read here
    };
    explicit OpenURLButton(Parts parts) : m_parts(std::move(parts)) {}

protected:
    void Awake() override;

private:
    const Parts m_parts;
    Engine::Ref<Engine::Button> m_button; // the button on the same object
};

} // namespace Halvane::Quillory
