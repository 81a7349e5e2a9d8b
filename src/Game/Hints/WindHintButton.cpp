/*
 * Blows away, a share at a time, the letters that belong to no answer; the list is shuffled once
 * per level, so consecutive slices are random and do not overlap.
 */
#include "Game/Hints/WindHintButton.h"

#include "Game/Board/LetterComponent.h"
#include "Game/Common/ShuffleExtensions.h"

namespace Halvane::Quillory {

void WindHintButton::OnLevelLoaded(GameplaceState& state) {
    m_blowCount = 0;
    m_unnecessaryLetters.clear();
    for (LetterComponent* cell : state.LettersArray.Cells())
        if (!cell->IncludedInAnswers)
            m_unnecessaryLetters.push_back(cell);
    ShuffleExtensions::Shuffle(m_unnecessaryLetters);
}

bool WindHintButton::UseHint() {
    if (m_blowCount >= k_maxBlowTimes || !CurrentState())
        return false;
    const int count = int(m_unnecessaryLetters.size());
    const int third = count / k_maxBlowTimes;
    const int from = m_blowCount * third;
    // The last use takes the remainder: with 10 letters and three uses the slices are 0–3, 3–6 and
    // 6–10, ends excluded.
    const int to = m_blowCount == k_maxBlowTimes - 1 ? count : from + third;
    for (int i = from; i < to; ++i) {
        LetterComponent* cell = m_unnecessaryLetters[i];
        // Set even for a cell without an animation; the rotate hint skips the text of such cells.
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
