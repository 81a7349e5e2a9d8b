/*
 * Turns the level state first and the picture afterwards. UseHint rotates the grid, cells and
 * answers in one step, then starts a sequence that turns the two containers while
 * m_isRotateAnimating refuses further uses. When it completes, OnRotated swaps the turned picture
 * for an equal one at rest: the letters' container back at 0 and the cells reordered to the new
 * grid. The lines' container is not reset, so its angle carries over from turn to turn.
 */
#include "Game/Hints/RotateHintButton.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Game/Board/LetterComponent.h"

#include <cmath>

namespace Halvane::Quillory {

using namespace Engine;

namespace {
constexpr double k_turnSeconds = 0.5, k_shrinkSeconds = 0.2;
constexpr float k_shrunk = 0.5f;

// The letter of a cell that turns back against the board; none for a letter blown away.
RectTransform* UprightText(const LetterComponent* cell) {
    if (cell->IsObstacle || !cell->TextComponent())
        return nullptr;
    return &cell->TextComponent()->Transform();
}
} // namespace

void RotateHintButton::OnLevelLoaded(GameplaceState&) {
    // A new board starts upright; nothing is drawn over it yet.
    m_anim.Kill();
    // Cleared here too, since the turn just killed may not have reached OnRotated, and the button
    // would go on refusing uses.
    m_isRotateAnimating = false;
    for (RectTransform* rect : {m_board.linesRect.Get(), m_board.charactersRect.Get()})
        if (rect) {
            rect->localRotation = 0;
            rect->localScale = {1, 1};
        }
}

void RotateHintButton::RotateState(GameplaceState& state) {
    const int n = state.Grid.Size;
    Tessivar::Utils::Array2D<LetterComponent*> letters(n, n, nullptr);
    LetterGrid grid(n);
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            LetterComponent* cell = state.LettersArray(n - 1 - y, x);
            cell->CurrentPosition = {x, y};
            letters(x, y) = cell;
            grid.Characters(x, y) = state.Grid.Characters(n - 1 - y, x);
        }
    for (const AnswerPosition& answer : state.Grid.Answers) {
        // With n = 4, a start at [1, 0] goes to [0, 2] and a step of (0, 1) becomes (1, 0); a step
        // is a direction, so n plays no part in it.
        const Vector2Int start = answer.StartPosition(), step = answer.NormalizedDelta();
        grid.Answers.emplace_back(answer.Length, answer.WordIndex,
                                  Vector2Int{start.y, n - 1 - start.x},
                                  Vector2Int{step.y, -step.x});
    }
    // Replaced only now, as the loops above still read the old layout.
    state.Grid = std::move(grid);
    state.LettersArray = std::move(letters);
}

bool RotateHintButton::UseHint() {
    if (m_isRotateAnimating || !CurrentState())
        return false;
    RotateState(*CurrentState());
    Animate();
    PlaySound(SoundId::Hint);
    return true;
}

void RotateHintButton::Animate() {
    OwnerScope owner(GetObject());
    m_isRotateAnimating = true;
    m_anim.Kill();
    SequenceRef turn = NewSequence();
    if (RectTransform* lines = m_board.linesRect.Get()) {
        // Taken in 0 … 360 first, so the lines' angle stays small however often they turn.
        float angle = std::fmod(lines->localRotation, 360.0f);
        // fmod keeps the sign: −90 stays −90, becomes 270 here, and the turn then ends at 180.
        if (angle < 0)
            angle += 360;
        lines->localRotation = angle;
        turn.Join(TweenRotation(*lines, angle - 90, k_turnSeconds))
            .Join(TweenScale(*lines, k_shrunk, k_shrinkSeconds).From(1))
            .Insert(k_turnSeconds, TweenScale(*lines, 1, k_shrinkSeconds));
    }
    if (RectTransform* characters = m_board.charactersRect.Get())
        turn.Insert(0, TweenRotation(*characters, -90, k_turnSeconds))
            .Insert(0, TweenScale(*characters, k_shrunk, k_shrinkSeconds).From(1))
            .Insert(k_turnSeconds, TweenScale(*characters, 1, k_shrinkSeconds));
    // Undoes the container's −90, so each letter ends upright.
    for (const LetterComponent* cell : CurrentState()->LettersArray.Cells())
        if (RectTransform* text = UprightText(cell))
            turn.Insert(0, TweenRotation(*text, 90, k_shrinkSeconds));
    m_anim = turn.OnComplete([this] { OnRotated(); });
}

void RotateHintButton::OnRotated() {
    // Belongs with the letters' reset and the reordering below; any one alone would make the board
    // jump.
    if (m_board.charactersRect)
        m_board.charactersRect->localRotation = 0;
    const auto& cells = CurrentState()->LettersArray;
    const int n = cells.Rows();
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
            LetterComponent* cell = cells(x, y);
            if (RectTransform* text = UprightText(cell))
                text->localRotation = 0;
            // Filled in rising order, so that no later move shifts a cell already placed; with n =
            // 4, cell [1, 2] becomes child 6.
            cell->GetObject()->SetSiblingIndex(n * x + y);
        }
    m_isRotateAnimating = false;
}

} // namespace Halvane::Quillory
