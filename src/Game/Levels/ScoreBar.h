#pragma once
// The player's total score, shown anew each time the label comes on screen.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Label.h"

namespace Halvane::Quillory {

class ScoreBar : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> scoreText;
    };
    explicit ScoreBar(const Parts& parts) : scoreText(parts.scoreText) {}

    Engine::Ref<Engine::Label> scoreText; // set in the editor

protected:
    void OnEnable() override;
};

} // namespace Halvane::Quillory
