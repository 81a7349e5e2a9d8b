#pragma once
// The word hint: the animated hint line over the whole of the first word not found yet. The
// line stays until that word is found; until then the button takes no clicks.
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/TweenRef.h"
#include "Game/Board/FlexibleGridLayout.h"
#include "Game/Board/HintLineComponent.h"
#include "Game/Hints/HintButtonBase.h"

namespace Halvane::Quillory {

class WordHintButton : public HintButtonBase {
public:
    struct Board {
        Engine::Ref<FlexibleGridLayout> layout;
        Engine::Ref<HintLineComponent> hintLine;
        Engine::Ref<Engine::RectTransform> body; // what JumpAnim moves
    };
    WordHintButton(Parts parts, Board board)
        : HintButtonBase(std::move(parts)), m_board(std::move(board)) {}

    bool UseHint() override;
    // The hint without its sound and without coins: the first level's free lines.
    bool UseHintIgnoreSound();
    // A jump of the button: up by 80 over 0.5 s, then down with a bounce over 0.6 s.
    void JumpAnim();

    // The smallest index of a word not found yet (marked by the letter hint or not); -1 when
    // every word is found.
    static int GetHintIndex(const GameplaceState& state);
    // The word under the line; -1 while no line is shown.
    int CurrentHintIndex() const { return m_currentHintIndex; }

protected:
    void OnLevelLoaded(GameplaceState& state) override;
    void OnWordFound(int index) override;

private:
    const Board m_board;
    int m_currentHintIndex = -1;
    Engine::TweenRef m_jumpAnim;
};

} // namespace Halvane::Quillory
