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
    explicit BackgroundView(const Parts& parts) : DefaultView(parts.view), m_parts(parts) {}

    void SetData(const std::any&) override {}

protected:
    void Awake() override;

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
