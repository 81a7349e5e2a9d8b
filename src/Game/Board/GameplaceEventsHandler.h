#pragma once
// The events of the level in play, shared by the board's parts. Listeners add handlers to the
// events; the board controller raises them.
//
// A listener that is created after a level was loaded (a hint button whose object first wakes
// when the puzzle view opens) subscribes with ListenGameLoaded, which also runs its handler at
// once with the level already loaded, so that no listener ever misses the level in play.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/OwnerScope.h"
#include "Game/Board/GameplaceState.h"

#include <functional>
#include <memory>
#include <vector>

namespace Halvane::Quillory {

class LetterComponent;

class GameplaceEventsHandler : public Engine::Component {
public:
    using LetterList = std::vector<LetterComponent*>;
    using StatePtr = std::shared_ptr<GameplaceState>;

    // The state of the last loaded level; none before the first load.
    StatePtr CurrentGameplaceState;

    Engine::Event<const StatePtr&> OnGameLoaded;
    Engine::Event<const LetterList&> OnSelectedLettersChanged;
    Engine::Event<int> OnAnswerCorrect; // the word index
    Engine::Event<> OnAnswerIncorrect;
    Engine::Event<> OnVictory;

    // Subscribes listener's handler for as long as the listener lives and, when a level is
    // loaded already, runs it with that level at once.
    template <class Handler> void ListenGameLoaded(Engine::Component& listener, Handler handler) {
        listener.Listen(OnGameLoaded, handler);
        if (CurrentGameplaceState) {
            Engine::OwnerScope owner(listener.GetObject());
            handler(CurrentGameplaceState);
        }
    }

    // Stores the state first, then tells the listeners.
    void RaiseGameLoaded(StatePtr state);
    void RaiseSelectedLettersChanged(const LetterList& letters) {
        OnSelectedLettersChanged.Raise(letters);
    }
    void RaiseAnswerCorrect(int index) { OnAnswerCorrect.Raise(index); }
    void RaiseAnswerIncorrect() { OnAnswerIncorrect.Raise(); }
    void RaiseVictory() { OnVictory.Raise(); }
};

} // namespace Halvane::Quillory
