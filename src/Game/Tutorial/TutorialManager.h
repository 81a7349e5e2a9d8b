#pragma once
// Introduces the hints one at a time over a new player's first levels. At every level load it
// gives the hint buttons their configured prices, shows the buttons the player has come to
// (by the number of levels ever solved for the first time) and, in a level played for the
// first time, presents the newest one with a pointer and makes it free for that level:
//
//   solved before   buttons shown              presented
//   0               none                       a free word line over each next word in turn
//   1               letter                     letter
//   2               letter, word               word
//   3               letter, word, wind         wind
//   4               all four                   rotate
//   5 or more       all four                   none
//
// A replay presents nothing. A pointer still shown when the next level loads goes then. A
// pointer's caption makes way for the letters of a selection as soon as the player starts one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/TweenRef.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Game/Hints/LetterHintButton.h"
#include "Game/Hints/RotateHintButton.h"
#include "Game/Hints/WindHintButton.h"
#include "Game/Hints/WordHintButton.h"
#include "Game/Tutorial/TutorialView.h"

#include <functional>
#include <vector>

namespace Halvane::Quillory {

class TutorialManager : public Engine::Component {
public:
    // Builds one pointer under parent.
    using PointerTemplate = std::function<TutorialView*(Engine::Object* parent)>;
    struct Parts {
        Engine::Ref<GameplaceEventsHandler> eventsHandler;
        PointerTemplate rotateTutorialPrefab;
        PointerTemplate letterTutorialPrefab;
        PointerTemplate wordTutorialPrefab;
        PointerTemplate windTutorialPrefab;
        Engine::Ref<RotateHintButton> rotateHintButton;
        Engine::Ref<LetterHintButton> letterHintButton;
        Engine::Ref<WordHintButton> wordHintButton;
        Engine::Ref<WindHintButton> windHintButton;
        Engine::Ref<Engine::Object> pointerParent; // where pointers are made, over the buttons
    };
    explicit TutorialManager(Parts parts) : m_parts(std::move(parts)) {}

    // Seconds of real time before a pointer or a free word line shows.
    static constexpr double k_delay = 1;

protected:
    void Awake() override;

private:
    void CheckTutorial(const GameplaceState& state);
    void HandleGameplaceAnswerCorrectEvent(int index);
    void ShowTutorial(const PointerTemplate& pointer, HintButtonBase* button);
    void ShowFreeWordLineSoon();
    void Later(std::function<void()> action);

    const Parts m_parts;
    std::vector<Engine::TweenRef> m_delayed;           // this level's waits
    std::vector<Engine::Ref<TutorialView>> m_pointers; // this level's pointers
};

} // namespace Halvane::Quillory
