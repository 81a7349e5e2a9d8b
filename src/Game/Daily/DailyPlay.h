#pragma once
// Keeps the record of the daily puzzle in play: each answer found as it is found, and the day
// solved with the last one, with the streak rewards it earns. Sits beside the board's events and
// ignores every other level.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Game/Board/GameplaceEventsHandler.h"

namespace Halvane::Quillory {

class DailyPlay : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<GameplaceEventsHandler> events;
    };
    explicit DailyPlay(const Parts& parts) : m_parts(parts) {}

protected:
    void Awake() override;

private:
    bool IsDaily() const;

    const Parts m_parts;
};

} // namespace Halvane::Quillory
