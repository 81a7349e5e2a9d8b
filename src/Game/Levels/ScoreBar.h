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
    explicit ScoreBar(const Parts& parts) : m_parts(parts) {}

protected:
    void OnEnable() override;

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
