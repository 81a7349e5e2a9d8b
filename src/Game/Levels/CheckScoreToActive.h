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
    explicit CheckScoreToActive(const Parts& parts) : m_parts(parts) {}

protected:
    void OnEnable() override;

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
