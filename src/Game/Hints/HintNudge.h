#pragma once
// Nudges a player who seems stuck towards the word hint: after k_misses selections in a row
// that find nothing, the word hint button jumps (when it is shown and can be used).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Game/Hints/WordHintButton.h"

namespace Halvane::Quillory {

class HintNudge : public Engine::Component {
public:
    HintNudge(Engine::Ref<GameplaceEventsHandler> eventsHandler,
              Engine::Ref<WordHintButton> wordHint)
        : m_eventsHandler(std::move(eventsHandler)), m_wordHint(std::move(wordHint)) {}

    static constexpr int k_misses = 3;

protected:
    void Awake() override;

private:
    void Missed();

    Engine::Ref<GameplaceEventsHandler> m_eventsHandler;
    Engine::Ref<WordHintButton> m_wordHint;
    int m_misses = 0;
};

} // namespace Halvane::Quillory
