#pragma once
// The background view: the list of backgrounds and the button back to where the player was.
#include "Engine/UI/Button.h"
#include "Game/Shell/DefaultView.h"

namespace Halvane::Quillory {

class BackgroundView : public DefaultView {
public:
    struct Parts {
        ViewParts view;
        Engine::Ref<Engine::Button> quitButton;
    };
    explicit BackgroundView(const Parts& parts)
        : DefaultView(parts.view), quitButton(parts.quitButton) {}

    Engine::Ref<Engine::Button> quitButton; // (set in the editor)

    void SetData(const std::any&) override {}

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
