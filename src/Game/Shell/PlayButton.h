#pragma once
// The main menu's Play: opens the level selection with a push. The scene builder hands it the
// level selection view; sits on a button's object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Game/Shell/ViewBase.h"

namespace Halvane::Quillory {

class PlayButton : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<ViewBase> levelOptionsView;
    };
    explicit PlayButton(const Parts& parts) : m_parts(parts) {}

protected:
    void Awake() override;

private:
    const Parts m_parts;
    Engine::Ref<Engine::Button> m_button;
};

} // namespace Halvane::Quillory
