#pragma once
// Shows an object only once the player's total score has reached a required score; checked
// each time the gate comes on screen.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <cstdint>

namespace Halvane::Quillory {

class CheckScoreToActive : public Engine::Component {
public:
    struct Parts {
        std::int32_t requiredScore = 0;
        Engine::Ref<Engine::Object> object;
    };
    explicit CheckScoreToActive(const Parts& parts)
        : _requiredScore(parts.requiredScore), _object(parts.object) {}

    // Set in the editor.
    std::int32_t _requiredScore;
    Engine::Ref<Engine::Object> _object;

protected:
    void OnEnable() override;
};

} // namespace Halvane::Quillory
