#include "Game/Hints/WindHintButton.h"

#include "Game/Board/LetterComponent.h"
#include "Game/Common/ShufferExtensions.h"

namespace Halvane::Quillory {

void WindHintButton::Awake() {
    HintButtonBase::Awake();
    if (GameplaceEventsHandler* events = _eventsHandler.Get())
        events->ListenGameLoaded(*this, [this](const std::shared_ptr<GameplaceState>& state) {
            HandleGameplaceLoadedEvent(state);
        });
}

void WindHintButton::HandleGameplaceLoadedEvent(const std::shared_ptr<GameplaceState>& state) {
    m_blowCount = 0;
    m_unnessessaryLetters.clear();
    for (LetterComponent* cell : state->LettersArray.Cells())
        if (!cell->IncludedInAnswers)
            m_unnessessaryLetters.push_back(cell);
    ShufferExtensions::Shuffer(m_unnessessaryLetters);
    SetInteractable(true);
}

bool WindHintButton::UseHint() {
    if (m_blowCount >= k_maxBlowTimes || !_eventsHandler || !_eventsHandler->CurrentGameplaceState)
        return false;
    const int count = int(m_unnessessaryLetters.size());
    const int third = count / k_maxBlowTimes;
    const int from = m_blowCount * third;
    const int to = m_blowCount == k_maxBlowTimes - 1 ? count : from + third;
    for (int i = from; i < to; ++i) {
        LetterComponent* cell = m_unnessessaryLetters[i];
        cell->IsObstacle = true;
        if (LetterComponentAnimation* animation = cell->Animation())
            animation->WindEffect();
    }
    ++m_blowCount;
    SetInteractable(m_blowCount < k_maxBlowTimes);
    PlaySound(SoundId::Hint);
    PlaySound(SoundId::Wind);
    return true;
}

} // namespace Halvane::Quillory
