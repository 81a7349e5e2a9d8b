/*
 * Counts the misses since the last load or found word; without an events handler it listens to
 * nothing and stays idle.
 */
#include "Game/Hints/HintNudge.h"

#include "Engine/Core/Object.h"

namespace Halvane::Quillory {

void HintNudge::Awake() {
    GameplaceEventsHandler* events = m_eventsHandler.Get();
    if (!events)
        return;
    Listen(events->OnGameLoaded, [this](const std::shared_ptr<GameplaceState>&) { m_misses = 0; });
    Listen(events->OnAnswerCorrect, [this](int) { m_misses = 0; });
    Listen(events->OnAnswerIncorrect, [this] { Missed(); });
}

void HintNudge::Missed() {
    if (++m_misses < k_misses)
        return;
    // Reset even if the button cannot jump now, so the next try comes k_misses misses later.
    m_misses = 0;
    WordHintButton* word = m_wordHint.Get();
    if (word && word->IsInteractable() && word->GetObject()->ActiveInHierarchy())
        word->JumpAnim();
}

} // namespace Halvane::Quillory
