#pragma once
// The wind hint: blows away a third of the letters that belong to no word, three times a level
// (the third use takes what is left). Blown letters fly off and their cells can no longer be
// selected.
#include "Engine/Core/Ref.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Game/Hints/HintButtonBase.h"

#include <memory>
#include <vector>

namespace Halvane::Quillory {

class WindHintButton : public HintButtonBase {
public:
    WindHintButton(Parts parts, Engine::Ref<GameplaceEventsHandler> eventsHandler)
        : HintButtonBase(std::move(parts)), _eventsHandler(std::move(eventsHandler)) {}

    static constexpr int k_maxBlowTimes = 3;

    bool UseHint() override;
    int BlowCount() const { return m_blowCount; }

protected:
    void Awake() override;

private:
    void HandleGameplaceLoadedEvent(const std::shared_ptr<GameplaceState>& state);

    Engine::Ref<GameplaceEventsHandler> _eventsHandler;
    int m_blowCount = 0;
    // The level's cells of no word, shuffled: each use blows the next third.
    std::vector<LetterComponent*> m_unnessessaryLetters;
};

} // namespace Halvane::Quillory
