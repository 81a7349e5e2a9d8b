#pragma once
// One cell of the background list: the thumbnail, a mark while selected, a padlock (and a dimmed
// thumbnail) while locked. A press chooses an owned background or offers a locked one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/AspectRatioFitter.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Backgrounds/Background.h"
#include "Game/Backgrounds/BackgroundState.h"

#include <optional>

namespace Halvane::Quillory {

class BackgroundSelector : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Image> image;
        Engine::Ref<Engine::AspectRatioFitter> aspectRatioFitter;
        Engine::Ref<Engine::Object> selectedObj;
        Engine::Ref<Engine::Object> lockObj;
    };
    explicit BackgroundSelector(const Parts& parts) : m_parts(parts) {}

    static constexpr Engine::Color k_lockedTint{0.45f, 0.45f, 0.45f, 1};

    const std::optional<Background>& GetBackground() const { return m_background; }
    BackgroundState State() const { return m_state; }

    void SetBackground(const Background& background);
    void SetState(BackgroundState state);
    // The press: an owned background goes on screen, a locked one is offered for coins.
    void SelectBackground();

protected:
    void Awake() override;

private:
    const Parts m_parts;
    Engine::Ref<Engine::Button> m_button; // taken from the same object when created
    std::optional<Background> m_background;
    BackgroundState m_state = BackgroundState::Locked;
};

} // namespace Halvane::Quillory
