#pragma once
// The wind hint: blows away a third of the letters that belong to no word, three times a level
// (the third use takes what is left). Blown letters fly off and their cells can no longer be
// selected.
#include "Game/Hints/HintButtonBase.h"

#include <vector>

namespace Halvane::Quillory {

class WindHintButton : public HintButtonBase {
public:
    explicit WindHintButton(Parts parts) : HintButtonBase(std::move(parts)) {}

    static constexpr int k_maxBlowTimes = 3;

    bool UseHint() override;
    int BlowCount() const { return m_blowCount; }

protected:
    void OnLevelLoaded(GameplaceState& state) override;

private:
    int m_blowCount = 0;
    // The level's cells of no word, shuffled: each use blows the next third.
    std::vector<LetterComponent*> m_unnecessaryLetters;
};

} // namespace Halvane::Quillory
