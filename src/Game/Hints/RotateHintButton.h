#pragma once
// The rotate hint: the whole board turns a quarter clockwise. The level state is turned at once
// (cells, letters and answers), so selections follow the new grid; on screen the letters and
// the lines (found lines, hint dots, the hint line) turn together over 0.5 s while the letters
// stay upright, and at the end the cells take their new places in the grid's order. The lines
// keep their turn, so everything drawn over the letters stays over them.
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Sequence.h"
#include "Game/Hints/HintButtonBase.h"

namespace Halvane::Quillory {

class RotateHintButton : public HintButtonBase {
public:
    struct Board {
        Engine::Ref<Engine::RectTransform> linesRect;
        Engine::Ref<Engine::RectTransform> charactersRect;
    };
    RotateHintButton(Parts parts, Board board)
        : HintButtonBase(std::move(parts)), m_board(std::move(board)) {}

    bool UseHint() override;
    bool IsRotateAnimating() const { return m_isRotateAnimating; }

    // The level state turned a quarter clockwise: cell [x, y] of the turned board is cell
    // [n − 1 − y, x] of the board before, and each answer turns with its letters.
    static void RotateState(GameplaceState& state);

protected:
    void OnLevelLoaded(GameplaceState& state) override;

private:
    void Animate();
    void OnRotated();

    const Board m_board;
    bool m_isRotateAnimating = false;
    Engine::SequenceRef m_anim;
};

} // namespace Halvane::Quillory
